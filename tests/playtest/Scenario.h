#pragma once

#include <filesystem>
#include <map>

#include "harness/Rig.h"

namespace zd {

/// One run of a scenario: what the command line asked for, and where to report progress.
struct Playtest {
  /// Announces that the run has reached a stage, and saves the first client's screen if `shots` is set.
  void Stage(Rig& rig, std::string_view name) const;

  RigOptions rigOptions;
  int clients = 0;
  std::filesystem::path shots;  ///< A folder.
};

/// A whole story played on a Rig; it fails by throwing RunFailure. Defining one makes it known to the program:
///
///     const Scenario kRoom{"room", "What it shows", 24, PlayRoom};
struct Scenario {
  using Play = void (*)(const Playtest&);
  /// Whether the scenario plays with as many clients as it is asked for, or always with its own cast.
  enum class Cast { AnySize, Fixed };

  Scenario(std::string_view name, std::string_view summary, int usualClients, Play play, Cast cast = Cast::AnySize);

  /// By name.
  static const std::map<std::string_view, const Scenario*>& All();

  std::string_view summary;
  int usualClients;
  Play play;
  Cast cast;
};

}  // namespace zd
