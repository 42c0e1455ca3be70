#include <malloc.h>

#include "content/scenes/GameCatalog.h"
#include "harness/Home.h"
#include "playtest/Scenario.h"

namespace zd {
namespace {

constexpr int kMatches = 10;
/// Until then the home screen and the caches that all clients share are still filling.
constexpr int kWarmUpMatches = 2;

/// Of the whole process, so with both servers and the rig's record of every request.
double LiveHeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void PlayTenMatches(const Playtest& test) {
  Rig rig(GameCatalog(), test.rigOptions);
  ScriptedPlayer& player = EnterLobby(rig, "Regular");
  std::size_t usualObjects = 0;
  for (int match = 1; match <= kMatches; ++match) {
    const bool royale = match % 2 == 1;
    if (player.CanPress("LATER")) Press(rig, player, "LATER");
    PressStart(rig, player, royale ? "BattleRoyale" : "VorezodUred");
    for (const double deadline = rig.Now() + 1200; !player.CanPress(royale ? "LobbyButton" : "Buttonilobby");
         rig.Run(1))
      rig.Require(rig.Now() < deadline, "a result");
    GoHome(rig, player);
    rig.Run(20);

    const std::size_t objects = player.client.scene.ObjectCount();
    test.Stage(rig, fmt::format("after match {}: {} objects, {:.2f} MB of heap", match, objects, LiveHeapMegabytes()));
    if (match <= kWarmUpMatches) usualObjects = objects;
    rig.Require(objects == usualObjects, "as many objects at home as before");
  }
}

const Scenario kTenMatches{"ten-matches", "One client plays both modes in turn, and nothing piles up", 1,
                           PlayTenMatches, Scenario::Cast::Fixed};

}  // namespace
}  // namespace zd
