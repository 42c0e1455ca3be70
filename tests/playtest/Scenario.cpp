/*
 * Keeps the table of scenarios, which their constructors fill before main looks one up, and
 * reports the stages of a run.
 */
#include "playtest/Scenario.h"

#include "platform/render/gl/Offscreen.h"

namespace zd {
namespace {

// The table is built on first use, because scenarios in other source files register during static
// initialisation, whose order across files is not fixed.
std::map<std::string_view, const Scenario*>& Registry() {
  static std::map<std::string_view, const Scenario*> scenarios;
  return scenarios;
}

}  // namespace

void Playtest::Stage(Rig& rig, std::string_view name) const {
  fmt::print("{:8.2f} s  {}\n", rig.Now(), name);
  if (shots.empty() || rig.Clients().empty()) return;
  // Zero-padding makes the pictures sort by time: "big map" at 12.5 s becomes 0012.50-big-map.png.
  std::string file = fmt::format("{:07.2f} {}.png", rig.Now(), name);
  std::ranges::replace_if(
      file, [](char letter) { return letter == ' ' || letter == '/'; }, '-');
  if (!Offscreen().Save(*rig.Clients().front(), shots / file))
    throw RunFailure("cannot write " + (shots / file).string());
}

Scenario::Scenario(std::string_view name, std::string_view summary, int usualClients, Play play, Cast cast)
    : summary(summary), usualClients(usualClients), play(play), cast(cast) {
  Registry().emplace(name, this);
}

const std::map<std::string_view, const Scenario*>& Scenario::All() { return Registry(); }

}  // namespace zd
