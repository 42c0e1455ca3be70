/*
 * Plays out fights between two clients that share one simulated clock, through the same buttons
 * and sticks that a player uses. A test hands out items, presses controls by name, lets a span of
 * time pass and then reads the avatar itself, its copy on the other client or the objects in a
 * scene. Many spans are chosen to end just before and just after the moment at which something
 * must happen, so a changed delay or an additional frame can break a test. Bots are dummies that
 * only lose health.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "combat/Fight.h"
#include "combat/Prompts.h"
#include "combat/effects/EfBlood.h"
#include "combat/effects/FxMandid.h"
#include "combat/effects/ShotEffects.h"
#include "combat/explosives/AimLine.h"
#include "combat/explosives/Explosives.h"
#include "content/combat/Effects.h"
#include "content/scenes/GameCatalog.h"
#include "platform/audio/Soundscape.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/text/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "player/presentation/FireAndOtherEffect.h"
#include "world/breakable/DamageTree.h"
#include "world/fixtures/DoorScript.h"

namespace zd {
namespace {

TEST_F(Fight, AHeldTriggerOnAnEmptyGunTellsTheOthersItIsQuietEveryFifthOfASecond) {
  // This is the shooter's copy on the other client, so the handler counts the calls that arrive
  // there, not those that are sent.
  auto& myCopy = other.client.scene.Find(avatar.Self().Name())->Get<PlayerSettingScriptNow>();
  int quiet = 0;
  myCopy.View().On(calls::FireEnd, myCopy, [&](int) { ++quiet; });
  Give(me, {"UMP9"});
  Press(rig, me, "AutoFireButton");
  Press(rig, me, "Slot1");
  ASSERT_EQ(Magazine("UMP9"), 0);
  // The trigger is blocked for 0.2 s after each find, and finds it empty again in the frame after.
  me.Hold("Firejoystick");
  rig.Run(1.5);
  // Finds exactly 0.2 s apart would number eight in 1.5 s, at 0, 0.2 and so on to 1.4. The
  // additional frame in each round brings them down to seven.
  EXPECT_EQ(quiet, 7);
  me.LetGo("Firejoystick");
  rig.Run(0.5);
  EXPECT_EQ(quiet, 7);
}

TEST_F(Fight, TheRedOverlayOfAHitShowsTwoSecondsTheFirstTimeAndOneAfterFadingAsItGoes) {
  Damage& damage = avatar.damage;
  Image& overlay = *damage.BloodEffect;
  for (const double seconds : {2.0, 1.0}) {
    damage.isStartBloodFadeIn = true;
    rig.Run(0.02);
    EXPECT_TRUE(overlay.Self().IsActive());
    EXPECT_GT(overlay.color.a, 0.95f);
    rig.Run(0.98);
    // Each frame's fade takes a frame's share of 1.5 s of what is left: about e^(-2/3) after a second.
    EXPECT_NEAR(overlay.color.a, 0.51f, 0.03f);
    // A second hit while it shows does not make it last longer.
    damage.isStartBloodFadeIn = true;
    // In the first round this reaches 1.9 s after the hit, and the next step 2.1 s, on either side
    // of the expected two seconds.
    rig.Run(seconds - 1.1);
    EXPECT_TRUE(overlay.Self().IsActive()) << seconds;
    rig.Run(0.2);
    EXPECT_FALSE(overlay.Self().IsActive()) << seconds;
  }
}

TEST_F(Fight, SlotsFillThenSwapAndShareOnePool) {
  Give(me, {"M416", "M416", "M16A4", "5.56mm"});
  rig.Run(0.3);
  EXPECT_EQ(inventory.BagWharHave, (std::array{GunNumber("M416"), GunNumber("M16A4")}));
  // The one pickup of 5.56mm fills a single magazine: all 30 rounds are in the M16A4, and the M416
  // has none left to draw.
  EXPECT_EQ(std::pair(Magazine("M416"), Magazine("M16A4")), std::pair(0, 30));

  Give(me, {"7.62mm", "AWP"});
  rig.Run(0.3);
  EXPECT_EQ(inventory.DrawnGun(), GunNumber("AWP"));
  // The rounds already count while the reload is still running, so both checks hold at the same
  // moment.
  EXPECT_EQ(Magazine("AWP"), 5);
  EXPECT_TRUE(inventory.IsReloading());
  EXPECT_FALSE(me.CanPress("Axejoystick") || avatar.stance.IsModeAxe);
  // The set merges equal names, so this tells which kinds of loot lie there, not how many pieces.
  EXPECT_EQ(DroppedLoot(me.client), std::set<std::string>{"M416(Clone)"});
  EXPECT_TRUE(DroppedLoot(other.client).empty());
}

TEST_F(Fight, BothTriggersShareOnePaceAndAnEmptyGunReloads) {
  Give(me, {"9mm", "9mm", "UMP9"});
  Press(rig, me, "AutoFireButton");
  Press(rig, me, "Slot1");
  TakeAim(rig, me, other.Position() + kUp * 2.5f);
  me.Hold("Firejoystick");
  me.Hold("Firejoystick2");
  rig.Run(0.9);
  // Five shots have left a magazine of 30. If each trigger kept its own pace, two held together
  // would have fired more.
  EXPECT_EQ(Magazine("UMP9"), 25);
  EXPECT_FLOAT_EQ(other.Avatar().Health, 0.6f);
  EXPECT_TRUE(other.client.scene.Find("ArrawFire") && other.client.scene.Find("BloodEffect"));

  Magazine("UMP9") = 0;
  rig.Run(3.2);
  // Both triggers are still held, so the magazine is full only until the next shot: 30 at 3.2 s,
  // and 29 at 3.4 s.
  EXPECT_EQ(Magazine("UMP9"), 30);
  rig.Run(0.2);
  EXPECT_EQ(Magazine("UMP9"), 29);
}

TEST_F(SquadFight, AutoFireSparesATeamMateAndKillsABotOnce) {
  Give(me, {"7.62mm", "AKM"});
  Press(rig, me, "Slot1");
  // Auto-fire holds its fire while a team-mate is under the crosshair.
  TakeAim(rig, me, other.Position() + kUp * 2.5f);
  // No trigger is pressed in this test, so every shot has to come from auto-fire.
  rig.Run(1);
  EXPECT_EQ(Magazine("AKM"), 30);
  EXPECT_EQ(other.Avatar().Health, 1);

  // The bot is put where the team-mate stands, and he is then moved away, so the aim taken above
  // now rests on the bot.
  const Dummy& bot = AddDummy("<color=#00FF00>Bo", other.Position());
  other.Place(OnStreet(40));
  EXPECT_TRUE(rig.RunUntil([&] { return me.Sees("YOU KNOCK DOWN <color=#00FF00>Bo"); }, 5));
  // Full magazines keep a reload from interrupting the fire.
  inventory.ammunition.Gshdh_Bullets.fill(30);
  // A dummy never dies but goes on losing health, so blows keep landing after the kill. The count
  // of one below shows that they do not score again.
  EXPECT_TRUE(rig.RunUntil([&] { return bot.Health < -0.9f; }, 5));
  EXPECT_EQ(avatar.results.numberKiller, 1);
}

TEST_F(SquadFight, InVorezodUredAFriendIsNamedAndAFoeDiesWithoutAKnockDown) {
  avatar.IsHuntersMode = true;
  inventory.TakeWeaponHuntersMode("SCAR");
  // With this many rounds no reload can come between the shots.
  Magazine("SCAR") = 10000;
  Press(rig, me, "Slot1");
  TakeAim(rig, me, other.Position() + kUp * 2.5f);
  Press(rig, me, "Firejoystick2");
  EXPECT_TRUE(me.Sees("FRIEND!"));

  // Only this client's copy changes its squad, to whichever of 1 and 2 is not the shooter's. That
  // is enough to turn the friend into a foe for the shots fired here.
  me.CopyOf(other)->Self().SetTag(tags::Squad(avatar.Self().Tag() == tags::Squad(1) ? 2 : 1));
  EXPECT_TRUE(rig.RunUntil([&] { return other.Sees("ELIMINATED BY Player1"); }, 5));
  EXPECT_NEAR(other.Avatar().Health, -0.2f, 0.01f);
}

TEST_F(Fight, AScopeZoomsAndRaisesTheTracerUntilItIsTakenDown) {
  // Fires once, and traces the tracer back to where it passes the muzzle.
  const auto tracerHeight = [&] {
    const Scene& scene = me.client.scene;
    me.Hold("Firejoystick2");
    // A comparison with NAN is false, so a shot without a tracer fails the check that uses the
    // height.
    if (!rig.RunUntil([&] { return scene.FindFirst<bullttScript>() != nullptr; }, 1)) return NAN;
    const Object& tracer = scene.FindFirst<bullttScript>()->Self();
    const Vec3 muzzle = avatar.Self().Get<FireAndOtherEffect>().FireFX->Position();
    // The muzzle's z in the tracer's own space tells how far along its line the muzzle lies. Going
    // that far along the line and back to world space gives the tracer's height at the muzzle.
    const float height = tracer.TransformPoint(kForward * tracer.InverseTransformPoint(muzzle).z).y;
    me.LetGo("Firejoystick2");
    // The wait lets this tracer disappear, since the next call takes the first one that it finds.
    rig.Run(1);
    return height;
  };
  const Camera& camera = avatar.CameraOregnal->Get<Camera>();
  Give(me, {"9mm", "UMP9", "Scope6"});
  Press(rig, me, "Slot1");
  Press(rig, me, "AutoFireButton");
  TakeAim(rig, me, other.Position() + kUp * 2.5f);
  rig.Run(1);
  const float fromTheHip = tracerHeight();

  Press(rig, me, "ScopeUI");
  EXPECT_EQ(std::pair(camera.fieldOfView, camera.nearClip), std::pair(8.0f, 10.0f));
  EXPECT_NEAR(tracerHeight() - fromTheHip, 0.34f, 0.05f);

  // Only the scope button takes it down, and only while a gun is drawn.
  Press(rig, me, "AxeButton");
  ASSERT_TRUE(avatar.stance.IsModeAxe);
  // With the axe in hand the button has no effect, so the zoom and the overlay both stay.
  Press(rig, me, "ScopeUI");
  EXPECT_EQ(camera.fieldOfView, 8);
  EXPECT_TRUE(avatar.hud.ScopeEffect6->IsActive());
  Press(rig, me, "Slot1");
  Press(rig, me, "ScopeUI");
  EXPECT_EQ(std::pair(camera.fieldOfView, camera.nearClip), std::pair(60.0f, 0.3f));
  EXPECT_FALSE(avatar.hud.ScopeEffect6->IsActive());
}

TEST_F(Fight, AShotSeenFromAfarIsSmokedAndTracedButHeardOnlyBriefly) {
  Scene& scene = me.client.scene;
  // The calls go out from the other client to everyone but itself, so their effects appear in the
  // scene of the first player.
  NetworkView& relay = other.client.scene.FindFirst<FxMandid>()->View();
  const Vec3 impact = OnStreet(10, 3) + kUp;
  relay.Send(calls::FireReciveTargetFX, To::Others, impact, other.Avatar().Self().Name());
  relay.Send(calls::SniperBulletFX, To::Others, other.Position(), std::string("AKM"));
  ASSERT_TRUE(rig.RunUntil([&] { return scene.FindFirst<ScFire>(); }, 0.5));
  const Object* smoke = scene.Find("ImpactSmoke(Clone)");
  ASSERT_TRUE(smoke && scene.FindFirst<bullttScript>());
  // The smoke faces along the impact's position, read as a direction from the world's origin.
  EXPECT_NEAR(glm::dot(smoke->Forward(), glm::normalize(impact)), 1, 1e-4f);
  rig.Run(1.2);
  EXPECT_FALSE(scene.Find("ImpactSmoke(Clone)") || scene.FindFirst<ScFire>());

  // Whoever makes an emitter and forgets it, it does not outlive five seconds.
  scene.Instantiate(scene.FindFirst<FxMandid>()->Fireobject);
  rig.Run(4.9);
  EXPECT_TRUE(scene.FindFirst<ScFire>());
  rig.Run(0.2);
  EXPECT_FALSE(scene.FindFirst<ScFire>());
}

TEST_F(Fight, OthersSeeEachDamageTickByItsNoticeAndNoShotBetween) {
  Scene& scene = other.client.scene;
  const auto count = [&](const char* name) { return scene.Named(name).size(); };
  int bulletCalls = 0;
  BullitFX& tracers = *scene.FindFirst<BullitFX>();
  // This counts the separate tracer calls. None may arrive, because the tracer has to come with
  // the damage notice.
  tracers.View().On(calls::BulFX, tracers, [&](Vec3, const std::string&) { ++bulletCalls; });
  Give(me, {"9mm", "UMP9"});
  Press(rig, me, "AutoFireButton");
  Press(rig, me, "Slot1");
  TakeAim(rig, me, other.Position() + kUp * 2.5f);
  // Five shots and one damage tick: the tick's notice brings its tracer, and the shots between bring nothing.
  me.Hold("Firejoystick");
  int framesWithATracer = 0;
  for (int frame = 0; frame < 45; ++frame) {
    rig.Run(Clock::kFixedStep);
    // The comparison adds 0 or 1, so this counts frames and not tracers.
    framesWithATracer += count("Tracer(Clone)") + count("Bullet(Clone)") > 0;
  }
  me.LetGo("Firejoystick");
  rig.Run(0.3);
  EXPECT_EQ(Magazine("UMP9"), 25);
  EXPECT_EQ(bulletCalls, 0);
  EXPECT_GT(framesWithATracer, 0);
  // One tracer is gone again within a few frames. Tracers for all five shots would fill more of
  // the 45.
  EXPECT_LT(framesWithATracer, 12);
  // The damage tick's bullet bleeds where it strikes him.
  ASSERT_EQ(count("BloodSplash(Clone)"), 1u);
  EXPECT_LT(glm::distance(scene.Find("BloodSplash(Clone)")->Position(), other.Position() + kUp * 2.5f), 2);

  // One into a crate throws up grit, once.
  const Vec3 crate = OnStreet(-12, -4) + kUp * 2.0f;
  // The crate stands on this client alone, and the bullet is launched there directly from 10 units
  // away, so no gun or network call is involved.
  scene.Build([&] { scene.Create("Crate", crate).Add<BoxCollider>(Vec3(2)); });
  bullttScript::Launch(scene, BulletTemplate(), OnStreet(-2, -4) + kUp * 2.0f, crate);
  rig.Run(0.5);
  EXPECT_EQ(count("Grit(Clone)"), 1u);
}

TEST_F(Fight, TheAxeHangsAtTheBeltWhileItIsNotInHand) {
  const auto atBelt = [&](const PlayerSettingScriptNow& copy) { return copy.melee.AxeObject->IsActive(); };
  rig.Run(1);
  // A player begins with the axe in hand, which is why it must not hang at the belt on either
  // client yet.
  ASSERT_TRUE(avatar.stance.IsModeAxe);
  EXPECT_FALSE(atBelt(avatar) || atBelt(*other.CopyOf(me)));
  Give(me, {"9mm", "UMP9"});
  Press(rig, me, "Slot1");
  rig.Run(0.5);
  EXPECT_TRUE(atBelt(avatar) && atBelt(*other.CopyOf(me)));
}

TEST_F(Fight, FistsStrikeOnceASecondAndOnlyWithinReach) {
  Press(rig, me, "AxeButton");
  // This blow is struck while the other is still 20 units away. He is moved within reach only
  // afterwards, and must not be hurt by it.
  Press(rig, me, "handjoystick");
  other.Place(OnStreet(2.5f, -4));
  rig.Run(1);
  EXPECT_EQ(other.Avatar().Health, 1);
  me.Hold("handjoystick");
  me.Hold("handjoystick2");
  rig.Run(0.9);
  // Two buttons held for 0.9 s land one blow of 0.4, so they share the pace of one strike a
  // second.
  EXPECT_FLOAT_EQ(other.Avatar().Health, 0.6f);
}

TEST_F(Fight, MedicineIsSpentOnlyByKeepingStill) {
  Give(me, {"Medicine"});
  avatar.Health = 0.7f;
  Press(rig, me, "ImageMedice");
  me.PushStick({0.5f, 0.5f});
  rig.Run(0.5);
  me.Rest();
  // With the half second of walking this makes 4.5 s, more than the 4.2 s that are enough below,
  // so health would have risen had the movement not cancelled the use.
  rig.Run(4);
  EXPECT_EQ(avatar.Health, 0.7f);
  Press(rig, me, "ImageMedice");
  rig.Run(4.2);
  EXPECT_EQ(avatar.Health, 1);
  EXPECT_FALSE(me.CanPress("ImageMedice"));
}

TEST_F(Fight, AKitStillInHandAtDeathGivesNoControlBack) {
  Give(me, {"Medicine"});
  avatar.Health = 0.7f;
  Press(rig, me, "ImageMedice");
  avatar.Health = -0.1f;  // Stage direction: knocked down while drinking, and then bled out.
  rig.Run(1.5);
  ASSERT_TRUE(avatar.knockdown.IsChicken);
  avatar.Health = -0.6f;
  // The wait is longer than the use of a kit takes, so a use that went on after death would show
  // here, as a spent kit or as regained control.
  rig.Run(5);
  ASSERT_TRUE(avatar.results.IsGameEnd);
  EXPECT_FALSE(avatar.Iscontrol);
  EXPECT_EQ(inventory.MedicineCount, 1);
}

TEST_F(Fight, ABlastHurtsEachCharacterInReachOnce) {
  const Dummy& bot = AddDummy("Bo", OnStreet(-8, -4));
  // The same grenade is set off in both scenes, as in a real throw. It lies 5 units from the bot,
  // 3 from the first player and 23 from the second, who is out of reach.
  for (ScriptedPlayer* player : players)
    GrendleScropt::Toss(player->client.scene, GrenadeTemplate(), OnStreet(-3, -4) + kUp, kNoRotation, 0, 0);
  rig.Run(1);
  // A single loss of 0.6 is left, although the bot has two colliders and the blast happens on two
  // clients.
  EXPECT_FLOAT_EQ(bot.Health, 0.4f);
  EXPECT_FLOAT_EQ(avatar.Health, 0.4f);
  EXPECT_EQ(other.Avatar().Health, 1);
}

TEST_F(Fight, AGrenadeReachesTwentyAndARocketTwentyThree) {
  Scene& scene = me.client.scene;
  const Vec3 centre = OnStreet(-40, 10) + kUp * 3.0f;
  const auto healthAround = [&](float distance, const std::function<void()>& blast) {
    // With a radius of 0.05, the far side of one dummy is at 19.85 for a reach of 20, and the near
    // side of the other at 20.15.
    Dummy &within = AddLocalDummy(scene, centre + kRight * (distance - 0.2f), 0.05f),
          &beyond = AddLocalDummy(scene, centre - kRight * (distance + 0.2f), 0.05f);
    blast();
    rig.Run(1);
    return std::pair(within.Health < 1, beyond.Health < 1);
  };
  EXPECT_EQ(healthAround(20, [&] { GrendleScropt::Toss(scene, GrenadeTemplate(), centre, kNoRotation, 0, 0); }),
            std::pair(true, false));
  EXPECT_EQ(healthAround(23,
                         [&] {
                           Object& rocket = scene.Instantiate(scene.FindFirst<FxMandid>()->RPGObject, centre);
                           // The target is the spot where the rocket already is, so it has no way
                           // to fly.
                           rocket.Get<RPGScript>().Target = centre;
                         }),
            std::pair(true, false));
}

TEST_F(Fight, ARocketFellsATreeInItsReachButAGrenadeLeavesItStanding) {
  Scene& scene = me.client.scene;
  DamageTree* tree = nullptr;
  const auto away = [](const DamageTree& each) { return glm::distance(each.Self().Position(), OnStreet(0)); };
  scene.ForEach<DamageTree>([&](DamageTree& each) {
    if (each.IsTree && (!tree || away(each) < away(*tree))) tree = &each;
  });
  ASSERT_TRUE(tree);
  // The point is about 5.4 units from the tree's position, well inside the reach of either weapon,
  // so distance cannot explain the difference.
  const Vec3 blast = tree->Self().Position() + Vec3(5, 2, 0);
  GrendleScropt::Toss(scene, GrenadeTemplate(), blast, kNoRotation, 0, 0);
  // The grenade must have gone off before the tree is checked, or the test would pass without a
  // blast.
  ASSERT_TRUE(rig.RunUntil([&] { return scene.FindFirst<GrendleScropt>()->ExpoEffect->IsActive(); }, 1));
  rig.Run(0.2);
  ASSERT_FALSE(tree->IsBroken());
  Object& rocket = scene.Instantiate(scene.FindFirst<FxMandid>()->RPGObject, blast);
  rocket.Get<RPGScript>().Target = blast;
  EXPECT_TRUE(rig.RunUntil([&] { return tree->IsBroken(); }, 1));
}

TEST_F(Fight, ARocketIsHarmlessForAQuarterSecondAndGoesOffHalfASecondAfterItArrives) {
  Scene& scene = me.client.scene;
  const Vec3 start = OnStreet(-40, 10) + kUp * 3.0f, target = start + kRight * 60.0f;
  // The first dummy stands in the rocket's path just after the start, 57 units from the target.
  // The blast cannot reach it, so only contact in flight could hurt it.
  const Dummy &touched = AddLocalDummy(scene, start + kRight * 3.0f, 1),
              &nearTarget = AddLocalDummy(scene, target + kForward * 3.0f, 1);
  const Object& rocket = scene.Instantiate(scene.FindFirst<FxMandid>()->RPGObject, start, LookRotation(kRight));
  rocket.Get<RPGScript>().Target = target;
  ASSERT_TRUE(rig.RunUntil([&] { return rocket.Position() == target; }, 2));
  // The blast must fall between 0.4 s and 0.6 s after the arrival.
  rig.Run(0.4);
  EXPECT_EQ(nearTarget.Health, 1);
  rig.Run(0.2);
  EXPECT_FLOAT_EQ(nearTarget.Health, 0.4f);
  EXPECT_EQ(touched.Health, 1);
}

TEST_F(Fight, EveryOtherBurstOfBloodShowsANumberOverTheHeadForAMoment) {
  Scene& scene = me.client.scene;
  EfBlood& blood = me.CopyOf(other)->Self().Get<EfBlood>();
  std::vector<std::size_t> shown;
  for (int burst = 0; burst < 5; ++burst) {
    blood.BloodNowWeapon();
    rig.Run(0.3);
    // Bursts are 0.5 s apart and the count is taken after 0.3 s. A number that outlived its half
    // second would be counted again with the next burst, which shows none.
    shown.push_back(scene.Named("DamageNumber(Clone)").size());
    if (const Object* number = scene.Find("DamageNumber(Clone)")) {
      EXPECT_EQ(number->LocalPosition(), Vec3(0, 5.3f, 0));
    }
    rig.Run(0.2);
  }
  EXPECT_EQ(shown, (std::vector<std::size_t>{1, 0, 1, 0, 1}));
  EXPECT_FALSE(scene.Find("DamageNumber(Clone)"));
}

TEST_F(Fight, AButtonHeldOnAfterAGrenadeWentOffInTheHandCooksOneThatItsReleaseThrows) {
  auto& myCopy = other.client.scene.Find(avatar.Self().Name())->Get<PlayerSettingScriptNow>();
  std::vector<float> fuses;
  std::vector<double> thrownAt;
  // The last argument is the fuse left at the throw. The handler sits on the other client's copy,
  // so it also records when the throw arrives there.
  myCopy.View().On(calls::GrendleStart, myCopy, [&](float, float, float, float, float, float fuse) {
    fuses.push_back(fuse);
    thrownAt.push_back(rig.Now());
  });
  Give(me, {"Grenade"});
  Press(rig, me, "ImageGrendle");
  me.Hold("Grendlejoystick");
  rig.Run(5.5);
  EXPECT_FLOAT_EQ(avatar.Health, 0.4f);
  EXPECT_EQ(inventory.GrendleCounter, 2);
  me.LetGo("Grendlejoystick");
  ASSERT_TRUE(rig.RunUntil([&] { return inventory.GrendleCounter == 1; }, 0.2));
  const double releasedAt = rig.Now();
  rig.Run(1);
  ASSERT_EQ(fuses.size(), 2u);
  // The grenade that went off in the hand is still sent as a throw, with a fuse of 0.
  EXPECT_EQ(fuses[0], 0);
  EXPECT_NEAR(fuses[1], 4.5f, 0.1f);
  // It leaves the hand half a second after the button.
  EXPECT_NEAR(thrownAt[1] - releasedAt, 0.5, 0.05);
}

TEST_F(Fight, AGrenadeGoesOffFiveSecondsAfterItsCookingBeganOrAsItLeavesTheHandIfThatIsLater) {
  // The other player is taken out of reach, and the aim goes upwards, so that the throws fly clear
  // of both.
  other.Place(OnStreet(-60, -4));
  TakeAim(rig, me, me.Position() + Vec3(0, 10, 100));
  Give(me, {"Grenade", "Grenade"});
  const Scene& scene = me.client.scene;
  const auto blastShows = [&] {
    const auto thrown = scene.Named("Grendle(Clone)");
    return std::ranges::any_of(
        thrown, [](const Object* grenade) { return grenade->Get<GrendleScropt>().ExpoEffect->IsActive(); });
  };
  // It leaves the hand half a second after the button, with what was left of its five seconds.
  struct Case {
    double cooked;
    double blast;  // After the button was first held.
  };
  // Held for 1 s or 3 s, the grenade is in the air when its five seconds end. Held for 4.7 s, it
  // leaves the hand at 5.2 s, after they have passed, and goes off then.
  for (const Case c : {Case{1, 5}, {3, 5}, {4.7, 5.2}}) {
    avatar.Health = 1;
    Press(rig, me, "ImageGrendle");
    me.Hold("Grendlejoystick");
    const double heldAt = rig.Now();
    rig.Run(c.cooked);
    me.LetGo("Grendlejoystick");
    ASSERT_TRUE(rig.RunUntil(blastShows, 5)) << c.cooked;
    EXPECT_NEAR(rig.Now() - heldAt, c.blast, 0.05) << c.cooked;
    // The old grenades are removed on both clients, or blastShows would find the last blast again
    // in the next round.
    for (ScriptedPlayer* player : players)
      for (Object* thrown : player->client.scene.Named("Grendle(Clone)")) thrown->Destroy();
    rig.Run(0.5);
  }
}

TEST_F(Fight, EveryClientThrowsAGrenadeAtThirtyUnitsASecondTenDegreesAboveTheLineOfSight) {
  const Scene& scene = other.client.scene;
  // One that went off in the hand, with no fuse left, leaves it the same way.
  for (const auto& [pitch, fuse] : {std::pair(0.0f, 3.0f), {30.0f, 3.0f}, {-20.0f, 0.0f}}) {
    const Vec3 from = OnStreet(-20, 10) + kUp * 3.0f;
    avatar.View().Send(calls::GrendleStart, To::All, from.x, from.y, from.z, 90.0f, pitch, fuse);
    ASSERT_TRUE(rig.RunUntil([&] { return scene.Find("Grendle(Clone)"); }, 0.5));
    Object& grenade = *scene.Find("Grendle(Clone)");
    const Vec3 velocity = grenade.Get<RigidBody>().velocity;
    EXPECT_NEAR(glm::length(velocity), 30, 0.5f) << pitch;
    // A positive pitch looks down, so 30 gives a flight 20 degrees below the horizon, and -20 one
    // 30 degrees above it.
    EXPECT_NEAR(glm::degrees(std::asin(velocity.y / glm::length(velocity))), 10 - pitch, 1.5f) << pitch;
    for (ScriptedPlayer* player : players)
      for (Object* thrown : player->client.scene.Named("Grendle(Clone)")) thrown->Destroy();
    rig.Run(0.1);
  }
}

TEST_F(Fight, OneWhoFellHoldingAGrenadeIsRevivedUnarmed) {
  Give(me, {"AKM", "Grenade"});
  inventory.ButtonMenuPressed(0);
  Press(rig, me, "ImageGrendle");
  // The fall comes while the grenade is in hand and a gun is in the bag. Neither may be back in
  // hand after the revival.
  avatar.Health = -0.1f;
  rig.Run(3);
  other.Avatar().View().Send(calls::HelpFriend, To::All, avatar.Self().Name());
  rig.Run(8);
  EXPECT_FLOAT_EQ(avatar.Health, 0.6f);
  EXPECT_EQ(avatar.animator->GetInteger("State"), AnimationState::kUnarmed);
}

TEST_F(Fight, RowsFollowTheirItemsAndAPeerRemovesOnlyPickups) {
  NetworkView& peer = other.Avatar().View();
  const Vec3 here = me.Position();
  // Two pickups are dropped at the player's feet, so two rows must appear in his list.
  for (const char* name : {"1001", "1002"})
    peer.Send(calls::BoxWeaponAndAmmo, To::All, here.x, here.y, here.z, 0, "Medic", name, "Player1 ", true, 0);
  rig.Run(0.5);
  ASSERT_EQ(me.client.scene.Named("MedicineUI").size(), 2u);

  const std::string myName = avatar.Self().Name();
  // These calls name things that are not pickups, one of them under the tag of a pickup. They must
  // change nothing, and only the call for 1001 may remove something.
  peer.Send(calls::Destoryobject, To::Others, myName, avatar.Self().Tag());
  peer.Send(calls::Destoryobject, To::Others, "Main Camera", "Medicine");
  for (const char* kind : {"Bot", "Tree", "Wall"}) peer.Send(calls::DestoryProp, To::Others, myName, kind);
  peer.Send(calls::Destoryobject, To::Others, "1001", "Medicine");
  rig.Run(3);
  ASSERT_TRUE(me.HasAvatar());
  ASSERT_EQ(me.client.scene.Named("MedicineUI").size(), 1u);
  // The row that is left belongs to 1002. Pressing it takes the item and must also remove it from
  // the other client's scene.
  Press(rig, me, "MedicineUI");
  rig.Run(0.5);
  EXPECT_EQ(inventory.MedicineCount, 1);
  EXPECT_FALSE(other.client.scene.Find("1002"));
}

/// Whether a label shows its text at the size that it was given, rather than shrunk to fit.
bool FitsAtItsSize(const Label& label) {
  static Font font;
  const AnchoredRect& box = label.Self().Get<AnchoredRect>();
  const Vec2 parentSize = label.Self().Parent()->Get<AnchoredRect>().size;
  const Vec2 size = parentSize * (box.anchorMax - box.anchorMin) + box.size;
  return LayOutText(font, label.text, {label.fontSize, size}).size == label.fontSize;
}

TEST_F(Fight, EveryPromptShowsItsWordsAtOneSize) {
  Contacts& contacts = avatar.contacts;
  Object& layer = *contacts.canvesWeapon;
  auto& row = me.client.scene.Instantiate(contacts.WeapinUIInstat, layer).Get<WeaponUITest>();
  // One row is reused for all items, so each title and description is laid out in the same boxes.
  for (const Item& item : AllItems()) {
    row.WhatisWeapon(item, layer);
    EXPECT_TRUE(FitsAtItsSize(*row.nameWeapon)) << item.title;
    EXPECT_TRUE(FitsAtItsSize(*row.nameWeaponDes)) << item.description;
  }

  for (const char* tag : {tags::kWeaponBox, tags::kAmmoBox}) {
    contacts.boxPrompt->NameBox(me.client.scene.Create("Box").SetTag(tag));
    EXPECT_TRUE(FitsAtItsSize(*contacts.boxPrompt->WeaponBoxUITextType)) << tag;
  }
  DoorScript& door = *me.client.scene.FindFirst<DoorScript>();
  for (const bool open : {false, true}) {
    // The state is set directly, because the prompt has other words for an open door than for a
    // closed one.
    door.IsOpen = open;
    contacts.doorPrompt->NameDoor(door.Self());
    EXPECT_TRUE(FitsAtItsSize(*contacts.doorPrompt->DoorStateText)) << contacts.doorPrompt->DoorStateText->text;
  }
  for (const Object* prompt : {&contacts.boxPrompt->Self(), &*avatar.revive.HelpUIImage})
    EXPECT_TRUE(FitsAtItsSize(*prompt->FindChild("Caption")->Find<Label>())) << prompt->Name();
}

TEST_F(Fight, EachBlowReachesAsFarAsItsOwnRay) {
  struct Case {
    const char* button;
    bool axe;
    float reach;
  };
  // A small bot on every client, where the blow's ray passes: just within the reach, or just beyond it.
  constexpr float kRadius = 0.3f;
  int view = 910;
  for (const Case& c : {Case{"handjoystick", false, 3}, {"handjoystick2", false, 2}, {"Axejoystick", true, 5}}) {
    if (avatar.stance.IsModeAxe != c.axe) Press(rig, me, "AxeButton");
    rig.Run(1);
    for (const float beyond : {-0.2f, 0.2f}) {
      const Object& hand = *avatar.melee.ShootByHandObject;
      // A fist strikes along the hand, but the axe along the view, so the bot has to be placed on
      // a different line for each.
      const Vec3 along = c.axe ? avatar.CameraOregnal->Forward() : hand.Forward();
      // Adding the radius puts the bot's near side at the distance under test. For a reach of 3
      // the centres are at 3.1 and 3.5, and the near sides at 2.8 and 3.2.
      const Vec3 at = hand.Position() + along * (c.reach + beyond + kRadius);
      const std::string name = fmt::format("Bo{}", view);
      for (ScriptedPlayer* player : players) {
        Scene& scene = player->client.scene;
        scene.Build([&] {
          Object& body = scene.Create(name, at).SetTag(tags::kBot);
          // Each client gives the bot the same view number, so that a call about it finds its
          // counterpart. The next bot gets a new one.
          body.Add<NetworkView>(view);
          body.Add<SphereCollider>(kRadius);
          body.Add<Dummy>();
        });
      }
      ++view;
      const Dummy& bot = me.client.scene.Find(name)->Get<Dummy>();
      Press(rig, me, c.button);
      // This outlasts the pause of one second between blows, so the next press is not swallowed.
      rig.Run(1.1);
      EXPECT_EQ(bot.Health < 1, beyond < 0) << c.button << (beyond < 0 ? " within" : " beyond");
      for (ScriptedPlayer* player : players) player->client.scene.Find(name)->Destroy();
      rig.Run(0.1);
    }
  }
}

TEST_F(Fight, EachScopeHasItsOwnFieldOfViewAndNearPlane) {
  const Camera& camera = avatar.CameraOregnal->Get<Camera>();
  Give(me, {"UMP9"});
  // The slot is pressed only if the pickup has not already drawn the gun, since the scope button
  // works only with a gun drawn.
  if (!inventory.DrawnGun()) Press(rig, me, "Slot1");
  for (const auto& [scope, fieldOfView, nearClip] : {std::tuple("Scope3", 30.0f, 8.0f), {"Scope6", 8.0f, 10.0f}}) {
    Give(me, {scope});
    Press(rig, me, "ScopeUI");
    EXPECT_EQ(std::pair(camera.fieldOfView, camera.nearClip), std::pair(fieldOfView, nearClip)) << scope;
    Press(rig, me, "ScopeUI");
    EXPECT_EQ(std::pair(camera.fieldOfView, camera.nearClip), std::pair(60.0f, 0.3f)) << scope;
  }
}

TEST_F(Fight, BannersOfAKnockDownAKillAndAFriendLastThreeSeconds) {
  Dummy& bot = AddDummy("Bo", OnStreet(-8, -4));
  struct Case {
    const char* text;
    float health;  // The bot's, before the blow.
    bool huntersMode;
    double delay;  // Until the banner shows.
  };
  for (const Case& c :
       {Case{"KNOCK DOWN", 0.3f, false, 0}, {"ELIMINATED", -0.1f, false, 1.2}, {"FRIEND!", 1, true, 0}}) {
    avatar.IsHuntersMode = c.huntersMode;
    bot.Health = c.health;
    // In Vorezod Ured the blow that names a friend is one on his own side: here, his own avatar.
    avatar.hits.Strike(c.huntersMode ? avatar.Self() : bot.Self());
    const double struckAt = rig.Now();
    const auto seenAt = [&](double seconds) {
      // The time is counted from the blow and not from the last look, so rounding to frames does
      // not add up. ELIMINATED is looked for at 1.1, 1.3, 4.1 and 4.3 s.
      rig.Run(struckAt + c.delay + seconds - rig.Now());
      return me.Sees(c.text);
    };
    // The look before the banner is due makes sense only with a delay, so the first operand skips
    // it for the other two.
    EXPECT_FALSE(c.delay > 0 && seenAt(-0.1)) << c.text;
    EXPECT_TRUE(seenAt(0.1)) << c.text;
    EXPECT_TRUE(seenAt(2.9)) << c.text;
    EXPECT_FALSE(seenAt(3.1)) << c.text;
  }
  // Of the three blows only the one on the bot already knocked down counts as a kill.
  EXPECT_EQ(std::pair(avatar.results.numberKiller, avatar.results.myScoreeer), std::pair(1, 10));
}

TEST_F(Fight, AHitsArrowPointsForALittleOverASecondUnlessHealthIsAlmostGone) {
  const Object& arrow = *avatar.damage.ArrawFire;
  NetworkView& myView = other.CopyOf(me)->View();
  struct Case {
    const Call<float, float>& call;
    float health;
    std::optional<double> seconds;  // None: no arrow at all.
  };
  // A player's hit looks at the health before it, a bot's at the health it leaves.
  constexpr float kHit = 0.01f;
  // The limits are bracketed closely. A player's hit shows the arrow at 0.06 before it and not at
  // 0.04, and a bot's hit at 0.055 after it and not at 0.045.
  const Case cases[] = {{calls::TakeDamage, 0.06f, 1.15},
                        {calls::TakeDamage, 0.04f, std::nullopt},
                        {calls::TakeDamagee, 0.065f, 1.25},
                        {calls::TakeDamagee, 0.055f, std::nullopt}};
  for (const Case& c : cases) {
    avatar.Health = c.health;
    myView.Send(c.call, To::All, kHit, 90.0f);
    const bool shown = rig.RunUntil([&] { return arrow.IsActive(); }, 0.5);
    EXPECT_EQ(shown, c.seconds.has_value()) << c.call.name << " " << c.health;
    if (!shown || !c.seconds) continue;
    // The two looks come 0.06 s before and 0.04 s after the expected end.
    rig.Run(*c.seconds - 0.06);
    EXPECT_TRUE(arrow.IsActive()) << c.call.name;
    rig.Run(0.1);
    EXPECT_FALSE(arrow.IsActive()) << c.call.name;
  }
}

TEST_F(Fight, AHitsArrowPointsToWhereTheBlowCameFrom) {
  const Object& arrow = *avatar.damage.ArrawFire;
  const Object& tip = *arrow.Children().front();
  // This puts the attacker's axe away, so that the hand button strikes.
  Press(rig, other, "AxeButton");
  struct Case {
    const char* from;
    Vec2 around;    // Of the victim: to his right, and ahead of him.
    Vec2 onScreen;  // Where the tip of the arrow goes from the middle: to the right, and down.
  };
  const Case cases[] = {{"ahead", {0, 1}, {0, -1}},
                        {"the left", {-1, 0}, {-1, 0}},
                        {"the right", {1, 0}, {1, 0}},
                        {"behind", {0, -1}, {0, 1}}};
  for (const Case& c : cases) {
    avatar.Health = 1;
    const Object& body = avatar.Self();
    // At 2.5 units he is within the fist's reach of 3, and he is turned to face the victim.
    other.Place(body.Position() + (body.Right() * c.around.x + body.Forward() * c.around.y) * 2.5f, body.Position());
    rig.Run(1.1);
    other.Hold("handjoystick");
    ASSERT_TRUE(rig.RunUntil([&] { return arrow.IsActive(); }, 1)) << c.from;
    other.LetGo("handjoystick");
    const Vec2 pointing = glm::normalize(ScreenRect(tip).Center() - ScreenRect(arrow).Center());
    // A product above 0.95 allows about 18 degrees of error.
    EXPECT_GT(glm::dot(pointing, c.onScreen), 0.95f) << c.from << ": " << pointing.x << ", " << pointing.y;
    // The arrow must be gone before the next case, which waits for it to appear.
    rig.Run(1.5);
  }
}

TEST_F(Fight, ABlastTakesHalfAsMuchForTwoSecondsAfterOnesOwnRocket) {
  Give(me, {"RPG", "RPGGrenade"});
  Press(rig, me, "ImageRPG");
  // The aim goes high, so that the player's own rocket does not come down beside him.
  TakeAim(rig, me, me.Position() + Vec3(0, 40, 100));
  for (const auto& [after, loss] : {std::pair(1.9, 0.3f), {2.1, 0.6f}}) {
    avatar.Health = 1;
    me.Hold("RPGjoystick");
    rig.Run(Rig::kFrameSeconds);
    me.LetGo("RPGjoystick");
    // The frame of the button press is taken off, so the blast comes 1.9 s or 2.1 s after the
    // press, on either side of the two seconds.
    rig.Run(after - Rig::kFrameSeconds);
    avatar.damage.RpgOrGrendleDamage(0.6f, 0);
    EXPECT_FLOAT_EQ(avatar.Health, 1 - loss) << after;
    rig.Run(1);
  }
}

TEST_F(Fight, AGunHeardFromAfarShootsEveryFifteenHundredthsOfASecondOrEveryNineTenthsForAFiveRoundGun) {
  Scene& scene = me.client.scene;
  const FxMandid& relay = *scene.FindFirst<FxMandid>();
  for (const auto& [gun, shots] : {std::pair("AKM", 7), {"AWP", 2}}) {
    // The emitter is set up by hand, without a call from another client, and 3 units from the
    // listener so that it can be heard.
    Object& emitter = scene.Instantiate(relay.Fireobject);
    ScFire& fire = emitter.Get<ScFire>();
    fire.What_Weapon = gun;
    fire.What_Vector = avatar.CameraOregnal->Position() + kRight * 3.0f;
    std::set<uint64_t> heard;
    for (int frame = 0; frame < 50; ++frame) {
      rig.Run(Rig::kFrameSeconds);
      for (const Voice& voice : me.client.Get<Soundscape>().Audible())
        if (voice.sound == fire.sounds[*GunNumber(gun)]) heard.insert(voice.id);
    }
    emitter.Destroy();
    // Shots at 0, 0.15 and so on to 0.9 s make seven, and shots at 0 and 0.9 s make two.
    EXPECT_EQ(std::ssize(heard), shots) << gun;
  }
}

}  // namespace

}  // namespace zd
