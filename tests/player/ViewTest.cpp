#include <gtest/gtest.h>

#include "common/Keys.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Match.h"
#include "platform/input/Input.h"
#include "platform/physics/Colliders.h"
#include "player/AnPlayer.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/CubeForCamera.h"

namespace zd {
namespace {

/// One player, who waits for a second that never comes.
struct OwnView : testing::Test {
  Rig rig{GameCatalog()};
  ScriptedPlayer& player =
      *GatherOnIsland(rig, 1, [](Client& client) { client.prefs.Set(keys::NameServer, "eu"); }).front();
};

TEST_F(OwnView, AWallBehindPushesTheCameraAnchorForwardUntilItIsGone) {
  constexpr Vec3 kSpot{1900, -15, 730};
  player.Place(kSpot, kSpot + kForward);
  Object& wall = player.client.scene.Create("Wall", kSpot + Vec3(0, 4, -3));
  wall.Add<BoxCollider>(Vec3(20, 12, 0.5f));
  rig.Run(3);
  EXPECT_GT(player.Avatar().CameraOregnal->Position().z, wall.Position().z);

  wall.Destroy();
  rig.Run(2);
  EXPECT_NEAR(player.Avatar().camerawork->Self().LocalPosition().z, -0.7f, 0.05f);
}

TEST_F(OwnView, TheStoredSensitivityHoldsUntilTheFrameRateIsMeasured) {
  player.client.prefs.Set(keys::Sensitivity, "Low");
  rig.Run(26);
  EXPECT_EQ(player.Avatar().AnimPlayer->SenLeftRight, 8);
  rig.Run(2);
  EXPECT_EQ(player.Avatar().AnimPlayer->SenUpDown, 17);
  EXPECT_EQ(player.client.prefs.Get(keys::Sensitivity), "High");
}

TEST_F(OwnView, TheMouseHintShowsOnlyWhileTheMouseIsCaptured) {
  const auto hintsAfterTab = [&] {
    player.client.Get<Input>().Press(InputKey::Tab);
    player.client.Get<Input>().Release(InputKey::Tab);
    rig.Run(0.1);
    return player.Sees("Tab frees the mouse");
  };
  rig.Run(2);
  player.Tap("State1UI");
  rig.Run(0.1);
  EXPECT_FALSE(player.Sees("Tab frees the mouse"));
  EXPECT_TRUE(hintsAfterTab());
  EXPECT_FALSE(hintsAfterTab());
}

}  // namespace
}  // namespace zd
