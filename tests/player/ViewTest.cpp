/*
 * Checks what one player sees and how fast he looks around. The OwnView tests share a fixture with
 * one player on the island: each changes the scene, a preference, a setting or an input, lets the
 * rig run where time matters, and then reads the avatar, the preferences or the screen. The
 * frame-rate table needs neither rig nor player, as it calls a static function.
 */
#include <gtest/gtest.h>

#include "common/Keys.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Match.h"
#include "platform/input/Input.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Quality.h"
#include "player/AnPlayer.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/CubeForCamera.h"

namespace zd {
namespace {

/// One player, who waits for a second that never comes.
struct OwnView : testing::Test {
  Rig rig{GameCatalog()};
  // Must follow the rig, because members initialise in the order of declaration and this one is
  // made from it.
  ScriptedPlayer& player =
      *GatherOnIsland(rig, 1, [](Client& client) { client.prefs.Set(keys::NameServer, "eu"); }).front();
};

TEST_F(OwnView, AWallBehindPushesTheCameraAnchorForwardUntilItIsGone) {
  constexpr Vec3 kSpot{1900, -15, 730};
  player.Place(kSpot, kSpot + kForward);
  // The wall's centre is at z 727, three behind the player at 730, so an anchor beyond 727 has
  // been pushed to his side of it.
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
  // Between 26 and 28 seconds the measured frame rate takes over from the stored choice: 8 is the
  // sideways speed of Low, 17 the up-down speed of High, and the preference is overwritten too.
  rig.Run(26);
  EXPECT_EQ(player.Avatar().AnimPlayer->SenLeftRight, 8);
  rig.Run(2);
  EXPECT_EQ(player.Avatar().AnimPlayer->SenUpDown, 17);
  EXPECT_EQ(player.client.prefs.Get(keys::Sensitivity), "High");
}

TEST_F(OwnView, EachModeHasItsOwnLookSpeedsAndOnlyBattleRoyaleKeepsAllOfThem) {
  struct Case {
    bool huntersMode;
    Settings::Level level;
    Vec2 look;
    const char* stored;
  };
  // The marker "kept" survives where a level is not stored: hunters mode writes Low, but leaves
  // the preference alone for High and Medium.
  const Case cases[] = {{false, Settings::kHigh, {15, 17}, "High"},  {false, Settings::kMedium, {10, 9}, "Medium"},
                        {false, Settings::kLow, {8, 6}, "Low"},      {true, Settings::kHigh, {20, 22}, "kept"},
                        {true, Settings::kMedium, {14, 17}, "kept"}, {true, Settings::kLow, {11, 12}, "Low"}};
  PlayerSettingScriptNow& avatar = player.Avatar();
  for (const Case& c : cases) {
    avatar.IsHuntersMode = c.huntersMode;
    player.client.prefs.Set(keys::Sensitivity, "kept");
    avatar.settings.SetSensitivity(c.level);
    EXPECT_EQ(Vec2(avatar.AnimPlayer->SenLeftRight, avatar.AnimPlayer->SenUpDown), c.look) << c.level;
    EXPECT_EQ(player.client.prefs.Get(keys::Sensitivity), c.stored) << c.level;
  }
  for (const auto& [level, index] : {std::pair{Settings::kLow, 1}, {Settings::kMedium, 2}, {Settings::kHigh, 3}}) {
    avatar.settings.SetQuality(level);
    EXPECT_EQ(player.client.Get<Quality>().level, index);
    EXPECT_EQ(player.client.prefs.Get(keys::Quality), Settings::kLevelNames[level]);
  }
}

TEST(FrameRate, ChoosesTheSensitivityByWholeFramesASecondAndLeavesTheGapsAlone) {
  using enum Settings::Level;
  // Fractions are cut off first: 27.5 counts as 27 and is still Low, while 28.9 counts as 28 and
  // falls into the gap before Medium starts at 29.
  const std::pair<float, std::optional<Settings::Level>> cases[] = {
      {0.5f, {}},       {1, kLow},   {27.5f, kLow}, {28.9f, {}},      {29, kMedium},
      {39.9f, kMedium}, {40.7f, {}}, {41, kHigh},   {1000.9f, kHigh}, {1001, {}}};
  for (const auto& [framesPerSecond, level] : cases)
    EXPECT_EQ(Settings::SensitivityFor(framesPerSecond), level) << framesPerSecond;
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
