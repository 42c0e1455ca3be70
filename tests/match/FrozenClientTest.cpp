#include <gtest/gtest.h>

#include "content/scenes/GameCatalog.h"
#include "harness/Home.h"
#include "platform/net/Network.h"

namespace zd {
namespace {

/// Longer than the relay waits for a silent player.
constexpr double kFrozenSeconds = 20;
/// The home screen's own start-up takes two of them.
constexpr double kHomeWithinSeconds = 4;

class FrozenInAMatch : public testing::TestWithParam<const char*> {};

TEST_P(FrozenInAMatch, IsHomeWithinSecondsOfResuming) {
  Rig rig(GameCatalog(), {.link = {.latencyMs = 100}});
  ScriptedPlayer& ann = EnterLobby(rig, "Ann");
  ScriptedPlayer& bo = EnterLobby(rig, "Bo");
  for (ScriptedPlayer* player : {&ann, &bo}) {
    PressStart(rig, *player, GetParam());
    rig.Await(
        "an avatar", [&] { return player->HasAvatar(); }, 30);
  }
  rig.Run(15);
  rig.Freeze(bo.client, kFrozenSeconds);
  EXPECT_EQ(ann.client.Get<Network>().Players().size(), 1) << "the relay let him go while he was frozen";
  AwaitHome(rig, bo, kHomeWithinSeconds);
}

INSTANTIATE_TEST_SUITE_P(BothModes, FrozenInAMatch, testing::Values("BattleRoyale", "VorezodUred"));

}  // namespace
}  // namespace zd
