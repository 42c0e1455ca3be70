#pragma once

#include <optional>
#include <string_view>

#include "platform/storage/Prefs.h"

namespace zd {

class Device;

/// The configuration record that the web server gives once in each run.
class ServerConfig {
 public:
  /// Nothing unless there are exactly 14 fields and each reads as its type.
  static std::optional<ServerConfig> Parse(std::string_view record);

  /// Stores every value but the version under its key.
  void Store(Prefs& prefs) const;
  std::string UpdateAddress() const;

  int Version = 0;  ///< The oldest app that may play.

 private:
  Prefs values_;
};

int AppVersion(const Device& device);

}  // namespace zd
