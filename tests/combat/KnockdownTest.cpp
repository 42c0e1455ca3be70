/*
 * Plays knock-downs, bleeding out, help, healing, elimination and spectating on scripted clients
 * and checks what follows. A hit is staged by writing Health, after which simulated time runs
 * until the game's own periodic checks find it. Results are read from a player's own Avatar(), or
 * through CopyOf from the copy of him that another client holds, which may follow later. Most
 * timings are bracketed: one expectation just before the due moment and one just after, so
 * changing a delay means moving both sides.
 */
#include "combat/Fight.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/camera/CameraFollow.h"
#include "player/camera/CubeForCamera.h"
#include "player/camera/TakeCamera.h"
#include "player/presentation/ChangeClothesAndOther.h"
#include "player/presentation/ChangeWeaponHand.h"

namespace zd {
namespace {

bool LooksLikeAChicken(const PlayerSettingScriptNow& copy) {
  return copy.Self().Get<ChangeClothesAndOther>().Chicken->IsActive();
}

/// Stage direction: a hit that leaves the player on the ground, and the check that finds him there.
void KnockDown(Rig& rig, ScriptedPlayer& player) {
  // Just below zero puts him down without ending his game at once, whereas -0.6 in a later test
  // eliminates him within seconds.
  player.Avatar().Health = -0.1f;
  rig.Await(
      "the knock-down", [&] { return player.Avatar().knockdown.IsChicken; }, 1.1);
}

/// Stage direction: knocks the fallen down, and brings the helper beside him until he is offered to help.
void OfferHelp(Rig& rig, ScriptedPlayer& helper, ScriptedPlayer& fallen) {
  KnockDown(rig, fallen);
  // The wait is on the helper's client, because the offer is made there and depends on his copy of
  // the fallen.
  rig.Await(
      "the chicken", [&] { return LooksLikeAChicken(*helper.CopyOf(fallen)); }, 2);
  // Subtracting the two street points leaves a bare offset of 2.5, so the helper lands beside the
  // fallen wherever he lies.
  helper.Place(fallen.Position() + OnStreet(0, 2.5f) - OnStreet(0));
  rig.Await(
      "the offer to help", [&] { return helper.CanPress("HelpUIImage"); }, 2);
}

TEST_F(Fight, TheFirstBleedOutTakesFortyFiveSeconds) {
  KnockDown(rig, me);
  const Knockdown& knockdown = avatar.knockdown;
  rig.Run(Rig::kFrameSeconds);
  EXPECT_TRUE(knockdown.WhenChickenBloodObject->IsActive());
  // The first of the 45 seconds is already counted off after one frame, hence 44/45.
  EXPECT_FLOAT_EQ(knockdown.ChickenimageBloodNages->fillAmount, 44 / 45.0f);
  rig.Run(44.5);
  // Health does not drain during the bleed-out. It holds at -0.1 and then drops by a whole 1 when
  // the time is up, to -1.1.
  EXPECT_FLOAT_EQ(avatar.Health, -0.1f);
  EXPECT_FALSE(avatar.results.IsGameEnd);
  rig.Run(2);
  EXPECT_NEAR(avatar.Health, -1.1f, 1e-5f);
  EXPECT_TRUE(avatar.results.IsGameEnd);
}

TEST_F(SquadFight, AHelperKnockedDownHimselfStillGetsHisMateUpSevenSecondsAfterTheCall) {
  PlayerSettingScriptNow& fallen = other.Avatar();
  std::optional<double> heardAt;
  int stops = 0;
  // This is the helper's copy on the fallen's client, so heardAt is the moment the call arrives
  // there, not the moment of the press.
  PlayerSettingScriptNow& helperThere = *other.CopyOf(me);
  helperThere.View().On(calls::HelpFriend, helperThere, [&](const std::string&) { heardAt = rig.Now(); });
  helperThere.View().On(calls::StopHelpFriend, helperThere, [&](const std::string&) { ++stops; });

  // One who is standing is helped up to nothing.
  fallen.Health = 0.3f;
  avatar.View().Send(calls::HelpFriend, To::All, fallen.Self().Name());
  rig.Run(8);
  EXPECT_FLOAT_EQ(fallen.Health, 0.3f);
  EXPECT_FALSE(other.client.scene.Find("CountHealingHelpFromFriend"));

  OfferHelp(rig, me, other);
  // The call sent directly above may have set this too, and a stale time would end the next wait
  // at once.
  heardAt.reset();
  Press(rig, me, "HelpUIImage");
  ASSERT_TRUE(rig.RunUntil([&] { return heardAt.has_value(); }, 1));
  KnockDown(rig, me);
  EXPECT_TRUE(rig.RunUntil([&] { return rig.Now() - *heardAt > 6.9; }, 7));
  EXPECT_TRUE(fallen.knockdown.IsChicken);
  EXPECT_TRUE(rig.RunUntil([&] { return !fallen.knockdown.IsChicken; }, 0.2));
  EXPECT_FLOAT_EQ(fallen.Health, 0.6f);
  // The helper's own fall must not call off the help, so no stop call may reach the fallen's
  // client.
  EXPECT_EQ(stops, 0);
  EXPECT_TRUE(avatar.knockdown.IsChicken);
}

TEST_F(Fight, AKitHealsHalfOfFullHealthAfterFourSecondsStillButNotOneKnockedDownMeanwhile) {
  // At full health a kit is not even begun. One knocked down as he drinks finishes it, and it is spent on nothing.
  constexpr struct {
    // Health when the kit is begun, health set right after the press, and health expected at the
    // end. A kit adds 0.5 up to a limit of 1: 0.2 becomes 0.7, and 0.7 becomes 1 rather than 1.2.
    float before, during, after;
  } kCases[] = {{0.2f, 0.2f, 0.7f}, {0.7f, 0.7f, 1}, {1, 1, 1}, {0.5f, -0.1f, -0.1f}};
  for (const auto& row : kCases) {
    Give(me, {"Medicine"});
    // Counted anew for each row, since the row at full health leaves its kit unspent.
    const int kits = avatar.inventory.MedicineCount;
    avatar.Health = row.before;
    Press(rig, me, "ImageMedice");
    avatar.Health = row.during;  // Stage direction: a hit, which the check of the next second finds.
    rig.Run(3.8);
    EXPECT_EQ(avatar.knockdown.IsChicken, row.during <= 0) << row.during;
    EXPECT_EQ(avatar.Health, row.during);
    rig.Run(0.3);
    EXPECT_FLOAT_EQ(avatar.Health, row.after) << row.before;
    EXPECT_EQ(avatar.inventory.MedicineCount, kits - (row.before < 1 ? 1 : 0)) << row.before;
  }
}

TEST_F(Fight, TheOthersSeeOneKnockedDownAsAChickenWithNothingOnHim) {
  Give(me, {"AKM", "UMP9", "Bag2", "Helmet3"});
  if (!avatar.inventory.DrawnGun()) Press(rig, me, "Slot1");
  const PlayerSettingScriptNow& seen = *other.CopyOf(me);
  const ChangeWeaponHand& gear = seen.Self().Get<ChangeWeaponHand>();
  const auto shown = [&] {
    // In order: a gun in hand, a gun on the back, the bag, the helmet. Either gun may be the one
    // on the back, as the test does not fix which is drawn.
    return std::tuple(gear.WeaponInHand().has_value(),
                      gear.IsOnBack(*GunNumber("AKM")) || gear.IsOnBack(*GunNumber("UMP9")), gear.bag->mesh != nullptr,
                      gear.helmet->mesh != nullptr);
  };
  rig.Run(1);
  ASSERT_EQ(shown(), std::tuple(true, true, true, true));
  // Knocked down, he puts the gun in his hands away on his back, and the chicken that he turns into carries nothing.
  KnockDown(rig, me);
  rig.Await(
      "the chicken", [&] { return LooksLikeAChicken(seen); }, 2);
  rig.Run(1);
  EXPECT_EQ(shown(), std::tuple(false, false, false, false));
}

TEST_F(Fight, OneEliminatedAtOnceIsDownTwoSecondsFirstAndThenWatchesAnotherThreeSecondsLater) {
  const CameraFollow& camera = avatar.CameraOregnal->Get<CameraFollow>();
  avatar.Health = -0.6f;
  ASSERT_TRUE(rig.RunUntil([&] { return avatar.knockdown.IsChicken; }, 1.1));
  const double downAt = rig.Now();
  ASSERT_TRUE(rig.RunUntil([&] { return avatar.results.IsGameEnd; }, 4));
  // Death is allowed 2 s after the knock-down, and the check once a second finds it.
  EXPECT_GE(rig.Now() - downAt, 2);
  // Two seconds, up to one more until the next check, and a quarter of a second to spare.
  EXPECT_LE(rig.Now() - downAt, 3.25);
  // The death sequence begins a fifth of a second after the check that finds him eliminated.
  const double diedAt = rig.Now();
  // The camera is due at 0.2 + 3 = 3.2 s, between the looks at 3.1 and 3.3.
  rig.Run(3.1);
  EXPECT_EQ(&*camera.target, &avatar.camerawork->Self());
  rig.Run(0.2);
  EXPECT_EQ(&*camera.target, &me.CopyOf(other)->camerawork->Self());
  EXPECT_LT(rig.Now() - diedAt, 3.4);
}

TEST_F(Fight, TheVictimIsToldWhoEliminatedHimForFifteenSecondsOrFourInVorezodUred) {
  for (const auto& [huntersMode, seconds] : {std::pair(false, 15.0), std::pair(true, 4.0)}) {
    avatar.IsHuntersMode = huntersMode;
    other.CopyOf(me)->View().Send(calls::NameKiller, To::All, std::string("Rival"));
    rig.Run(seconds - 0.2);
    EXPECT_TRUE(me.Sees("ELIMINATED BY Rival")) << seconds;
    EXPECT_EQ(avatar.hud.countdown->fontSize, 65);
    rig.Run(0.4);
    EXPECT_FALSE(me.Sees("ELIMINATED BY Rival")) << seconds;
  }
}

TEST_F(Fight, TheHealthBarTurnsRedBelowAThirdAndPaleRedBelowSixTenths) {
  constexpr Rgba8 kWhite{255, 255, 255, 144}, kPaleRed{255, 73, 73, 218}, kRed{255, 4, 4, 181};
  constexpr struct {
    float health;
    // Both limits are exclusive: exactly 0.6 and exactly 0.3 stay white, while 0.59 and 0.29 are
    // coloured.
    Rgba8 color;
  } kCases[] = {{1, kWhite},    {0.6f, kWhite}, {0.59f, kPaleRed}, {0.31f, kPaleRed},
                {0.3f, kWhite}, {0.29f, kRed},  {0.01f, kRed}};
  for (const auto& row : kCases) {
    avatar.Health = row.health;
    rig.Run(2.1);
    EXPECT_EQ(Pack(avatar.damage.HEALTHbar->color), row.color) << row.health;
    EXPECT_FLOAT_EQ(avatar.damage.HEALTHbar->fillAmount, row.health);
  }
}

TEST_F(SquadFight, AHelperCrouchesForEightSecondsAndHisMateGetsUpAfterSeven) {
  PlayerSettingScriptNow& fallen = other.Avatar();
  OfferHelp(rig, me, other);
  me.Tap("HelpUIImage");
  const double pressedAt = rig.Now();
  ASSERT_TRUE(rig.RunUntil([&] { return !fallen.knockdown.IsChicken; }, 8));
  EXPECT_NEAR(rig.Now() - pressedAt, 7, 0.1);
  // Has to be checked at the moment the mate rises, as the helper stays crouched only about a
  // second longer.
  EXPECT_TRUE(avatar.stance.IsCroshing());
  ASSERT_TRUE(rig.RunUntil([&] { return avatar.stance.IsStanding(); }, 2));
  EXPECT_NEAR(rig.Now() - pressedAt, 8, 0.1);
}

TEST_F(SquadFight, AWatchedPlayerWhoFallsHandsTheCameraOnAtHisNextCheck) {
  const CameraFollow& camera = avatar.CameraOregnal->Get<CameraFollow>();
  PlayerSettingScriptNow& watched = *me.CopyOf(other);
  struct Case {
    TakeCamera::Next next;
    double check;  // The first check after the fall: every second after two for a mate, every two for anyone.
  };
  for (const Case c : {Case{TakeCamera::Next::TeamMate, 3}, {TakeCamera::Next::AnyPlayer, 4}}) {
    other.Avatar().Health = 1;
    rig.Run(1);
    watched.Self().Get<TakeCamera>().TakeCameraaa(c.next, watched.Self().Tag());
    const double handedAt = rig.Now();
    ASSERT_EQ(&*camera.target, &watched.camerawork->Self());
    rig.Run(2.3);
    other.Avatar().Health = -0.1f;
    // Runs to a tenth before the check. With 2.3 s already gone, that is 0.6 s more for a mate and
    // 1.6 s for anyone.
    rig.Run(handedAt + c.check - 0.1 - rig.Now());
    EXPECT_EQ(&*camera.target, &watched.camerawork->Self()) << c.check;
    rig.Run(0.2);
    EXPECT_EQ(&*camera.target, &avatar.camerawork->Self()) << c.check;
  }
}

TEST_F(Fight, AloneNobodyIsOfferedToHelpTheFallen) {
  KnockDown(rig, other);
  rig.Await(
      "the chicken", [&] { return LooksLikeAChicken(*me.CopyOf(other)); }, 2);
  // Guards the premise: with a shared tag, the tag alone cannot show that these two are not mates.
  ASSERT_EQ(me.CopyOf(other)->Self().Tag(), avatar.Self().Tag()) << "each plays alone under one tag";
  me.Place(other.Position() + OnStreet(0, 2.5f) - OnStreet(0));
  // As long as OfferHelp allows for the offer to appear, from the same spot, so its absence means
  // something.
  rig.Run(2);
  EXPECT_FALSE(me.CanPress("HelpUIImage"));
}

}  // namespace
}  // namespace zd
