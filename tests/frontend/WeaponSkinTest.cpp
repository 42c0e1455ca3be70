/*
 * Gathers two clients with different stored weapon styles in one island match and compares the
 * materials on each player's weapons as the other client shows them. The look is sampled in the
 * waiting area, on the street before the landing, and after the drop is over. The test therefore
 * fails both when the skin never arrives and when it shows too early.
 */
#include <gtest/gtest.h>

#include "common/Keys.h"
#include "content/models/Items.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Skirmish.h"
#include "match/StartCount.h"
#include "platform/render/MeshRenderer.h"
#include "player/presentation/ChangeWeaponHand.h"

namespace zd {
namespace {

// The shop leaves the chosen weapon skin in the profile; a match shows it to everyone once its player has landed.
TEST(WeaponSkin, OthersSeeAChosenSkinFromTheSecondOnAfterTheLanding) {
  Rig rig(GameCatalog());
  constexpr int kStyles[] = {2, 1};
  int joined = 0;
  const auto players = GatherOnIsland(rig, 2, [&](Client& client) {
    // Runs once per client in joining order, so players[0] gets style 2 and players[1] style 1.
    // Styles count from one: style 2 is expected to show as WeaponSkins()[1].
    client.prefs.Set(keys::PlayerWeaponStyle, kStyles[joined++]);
    client.prefs.Set(keys::ModeGame, "Solo");
    client.prefs.Set(keys::TimeCreateBotFloat, 3600.0f);
  });
  ScriptedPlayer &styled = *players[0], &plain = *players[1];
  /// As the other player sees them.
  const auto weaponsOf = [&](const ScriptedPlayer& player) {
    const ScriptedPlayer& other = &player == &styled ? plain : styled;
    return other.CopyOf(player)->Self().FindInChildren<ChangeWeaponHand>()->hand->materials;
  };
  const auto ownLook = weaponsOf(plain);
  // If the plain look already equalled the skin, the later comparisons would prove nothing.
  ASSERT_NE(ownLook, std::vector{WeaponSkins()[1]});

  for (ScriptedPlayer* player : players) player->Avatar().startCount.CallAboard();
  for (ScriptedPlayer* player : players) {
    rig.Await(
        "the aeroplane's door", [&] { return player->CanPress("JumpButton"); }, 60);
    Press(rig, *player, "JumpButton");
  }
  rig.AwaitAll(
      "the camera to catch up", [](Client& client) { return !client.scene.Find("CameraMoving"); }, 15);
  for (int i = 0; i < 2; ++i) players[i]->Place(OnStreet(8.0f * i, 5));
  EXPECT_NE(weaponsOf(styled), std::vector{WeaponSkins()[1]}) << "not before the landing";
  rig.Await(
      "the skin, seen by another", [&] { return weaponsOf(styled) == std::vector{WeaponSkins()[1]}; }, 30);
  rig.AwaitAll(
      "the landing", [](Client& client) { return PlayerOf(client).Avatar().drop.StopSendYourClother; }, 30);
  // Leaves time for a late change, which a check right at the landing would miss.
  rig.Run(3);
  EXPECT_EQ(weaponsOf(plain), ownLook) << "the first skin is the weapons' own look";
}

}  // namespace
}  // namespace zd
