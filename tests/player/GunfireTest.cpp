#include <gtest/gtest.h>

#include <map>

#include "combat/effects/FxMandid.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Hunt.h"
#include "harness/Skirmish.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "player/presentation/FireAndOtherEffect.h"

namespace zd {
namespace {

/// Two players on the street, the first facing the second from 20 units away, and the calls that the second's
/// client receives.
struct Gunfire : testing::Test {
  Gunfire() {
    me.Place(OnStreet(0, -4), OnStreet(20, -4));
    other.Place(OnStreet(20, -4), OnStreet(0, -4));
    rig.Run(1);
    PlayerSettingScriptNow& myCopy = *other.CopyOf(me);
    for (const auto* call : {&calls::FireStart, &calls::OneFire, &calls::FireEnd})
      myCopy.View().On(*call, myCopy, [this, name = call->name](int) { ++heard[name]; });
    FxMandid& relay = *other.client.scene.FindFirst<FxMandid>();
    for (const auto* call : {&calls::SniperBulletFX, &calls::FireReciveTargetFX})
      relay.View().On(*call, relay, [this, name = call->name](Vec3, const std::string&) { ++heard[name]; });
    other.Avatar().View().On(calls::TakeDamage, other.Avatar(), [this](float, float) { ++heard["TakeDamage"]; });
  }

  /// Aims into the empty sky, where only this ball, its near side `distance` from the eye, can stop a shot.
  Object& TargetInTheSky(float distance, float radius) {
    TakeAim(rig, me, me.Position() + Vec3(0, 40, 100));
    rig.Run(1.2);
    const Object& eye = *avatar.CameraOregnal;
    Scene& scene = me.client.scene;
    Object* target = nullptr;
    scene.Build([&] {
      target = &scene.Create("Target", eye.Position() + eye.Forward() * (distance + radius));
      target->Add<SphereCollider>(radius);
    });
    return *target;
  }

  Rig rig{GameCatalog()};
  std::vector<ScriptedPlayer*> players = StartSkirmish(rig, 2);
  ScriptedPlayer &me = *players[0], &other = *players[1];
  PlayerSettingScriptNow& avatar = me.Avatar();
  std::map<std::string_view, int> heard;
};

TEST_F(Gunfire, EachGunFiresAtItsPaceAndHurtsOnceASecondAndOnlyACrouchedShooterIsSeenFiring) {
  Give(me, {"UMP9", "AWP"});
  Press(rig, me, "AutoFireButton");
  TakeAim(rig, me, other.Position() + kUp * 2.5f);
  struct Case {
    const char* gun;
    const char* slot;
    bool crouched;
    int rounds;
  };
  // A trigger held for 3.1 s, with a damage tick at once and each second after. A visible shot's cooldown is 0.15 s
  // (rounded up to whole frames), or 1 s for a five-round gun, chosen by the gun drawn when the cooldown before ends:
  // so the match's first is 0.3 s, and the first after the change to the sniper's rifle is still the automatic's.
  for (const Case& c : {Case{"UMP9", "Slot1", false, 19},
                        {"UMP9", "Slot1", true, 20},
                        {"AWP", "Slot2", false, 4},
                        {"AWP", "Slot2", true, 4}}) {
    const std::string step = fmt::format("{}{}", c.gun, c.crouched ? " crouched" : "");
    if (c.crouched != avatar.stance.IsCroshing()) Press(rig, me, "State1UI");
    if (avatar.inventory.DrawnGun() != GunNumber(c.gun)) Press(rig, me, c.slot);
    int& magazine = avatar.inventory.ammunition.Gshdh_Bullets[*GunNumber(c.gun)];
    magazine = 30;
    other.Avatar().Health = 100;
    rig.Run(1.5);
    heard.clear();

    me.Hold("Firejoystick");
    rig.Run(3.1);
    me.LetGo("Firejoystick");
    rig.Run(0.5);
    EXPECT_EQ(30 - magazine, c.rounds) << step;
    constexpr int kTicks = 4;
    EXPECT_EQ(heard["TakeDamage"], kTicks) << step;
    EXPECT_EQ(heard["FireReciveTargetFX"], kTicks) << step;
    const bool fiveRound = std::string_view(c.gun) == "AWP";
    EXPECT_EQ(heard["SniperBulletFX"], c.crouched ? kTicks : 0) << step;
    EXPECT_EQ(heard["FireStart"], c.crouched && !fiveRound ? kTicks : 0) << step;
    EXPECT_EQ(heard["OneFire"], c.crouched && fiveRound ? kTicks : 0) << step;
    EXPECT_EQ(heard["FireEnd"], c.crouched ? 1 : 0) << step;
  }
}

TEST_F(Gunfire, AFiveRoundGunsFlashGoesOutATenthOfASecondAfterEachTick) {
  const Object& myLight = *avatar.gunfire.FirelightEfeect;
  const Object& flashSeenByOthers = *other.CopyOf(me)->Self().Get<FireAndOtherEffect>().FireFX;
  Give(me, {"AWP"});
  Press(rig, me, "AutoFireButton");
  if (!avatar.inventory.DrawnGun()) Press(rig, me, "Slot1");
  avatar.inventory.ammunition.Gshdh_Bullets[*GunNumber("AWP")] = 5;
  Press(rig, me, "State1UI");
  me.Hold("Firejoystick");
  // Each light is on for a tenth of a second, the others' a little later than the shooter's own.
  std::map<const Object*, std::vector<double>> switches;
  ASSERT_TRUE(rig.RunUntil(
      [&] {
        for (const Object* light : {&myLight, &flashSeenByOthers}) {
          std::vector<double>& times = switches[light];
          if (light->IsActive() != (times.size() % 2 == 1)) times.push_back(rig.Now());
        }
        return switches[&myLight].size() >= 2 && switches[&flashSeenByOthers].size() >= 2;
      },
      0.5));
  me.LetGo("Firejoystick");
  for (const auto& [light, times] : switches) {
    EXPECT_NEAR(times[1] - times[0], 0.1, Rig::kFrameSeconds / 2) << light->Name();
    EXPECT_LT(times[0] - switches[&myLight][0], 0.1) << light->Name();
  }
}

TEST_F(Gunfire, AHeldRocketButtonFiresOneRocketASecond) {
  int rockets = 0;
  FxMandid& relay = *other.client.scene.FindFirst<FxMandid>();
  relay.View().On(calls::FireRPG, relay, [&](Vec3, const std::string&) { ++rockets; });
  Give(me, {"RPG", "RPGGrenade", "RPGGrenade"});
  Press(rig, me, "ImageRPG");
  ASSERT_TRUE(avatar.stance.IsRPG);
  TakeAim(rig, me, OnStreet(10, -4));
  const int carried = avatar.inventory.RPGCounter;
  ASSERT_GE(carried, 5);
  me.Hold("RPGjoystick");
  // The launcher shows the next rocket loaded 0.8 s after each shot.
  const Object& loaded = *avatar.inventory.BulletRPG;
  rig.Run(0.75);
  EXPECT_FALSE(loaded.IsActive());
  rig.Run(0.1);
  EXPECT_TRUE(loaded.IsActive());
  rig.Run(2.65);
  me.LetGo("RPGjoystick");
  rig.Run(0.5);
  EXPECT_EQ(carried - avatar.inventory.RPGCounter, 4);
  EXPECT_EQ(rockets, 4);
}

TEST_F(Gunfire, ARocketsAimReachesFiveThousandUnitsAndOneIntoTheSkyIsSpentUnseen) {
  std::vector<Vec3> aimedAt;
  FxMandid& relay = *other.client.scene.FindFirst<FxMandid>();
  relay.View().On(calls::FireRPG, relay, [&](Vec3 point, const std::string&) { aimedAt.push_back(point); });
  Give(me, {"RPG", "RPGGrenade"});
  Press(rig, me, "ImageRPG");
  ASSERT_TRUE(avatar.stance.IsRPG);
  constexpr float kRadius = 20;
  for (const auto& [distance, reached] : {std::pair{4990.0f, true}, {5010.0f, false}}) {
    Object& target = TargetInTheSky(distance, kRadius);
    const Object& eye = *avatar.CameraOregnal;
    aimedAt.clear();
    const int carried = avatar.inventory.RPGCounter;
    me.Hold("RPGjoystick");
    rig.Run(0.1);
    me.LetGo("RPGjoystick");
    rig.Run(0.5);
    EXPECT_EQ(carried - avatar.inventory.RPGCounter, 1) << distance;
    ASSERT_EQ(aimedAt.size(), reached ? 1u : 0u) << distance;
    if (reached) {
      EXPECT_NEAR(glm::distance(aimedAt[0], eye.Position()), distance, 1);
    }
    target.Destroy();
  }
}

TEST_F(Gunfire, AShotReachesFiveHundredUnitsOrSixtyInVorezodUred) {
  Give(me, {"UMP9"});
  if (!avatar.inventory.DrawnGun()) Press(rig, me, "Slot1");
  struct Case {
    bool huntersMode;
    float distance;
    bool reached;
  };
  constexpr float kRadius = 2;
  for (const Case c : {Case{false, 495, true}, {false, 505, false}, {true, 55, true}, {true, 65, false}}) {
    avatar.IsHuntersMode = c.huntersMode;
    avatar.inventory.ammunition.Gshdh_Bullets[*GunNumber("UMP9")] = 30;
    Object& target = TargetInTheSky(c.distance, kRadius);
    heard.clear();
    me.Hold("Firejoystick2");
    rig.Run(0.3);
    me.LetGo("Firejoystick2");
    rig.Run(0.3);
    EXPECT_EQ(heard["FireReciveTargetFX"], c.reached ? 1 : 0) << c.distance;
    target.Destroy();
  }
}

/// Two players in the first round of Vorezod Ured, where the first hunts the second, and the open floor of the
/// spectators, where nothing stands between them.
struct HuntersAim : testing::Test {
  HuntersAim() {
    hunt.Enter([](Rig& rig, ScriptedPlayer& player) { PressStart(rig, player, "VorezodUred"); });
    hunt.AwaitRound(1);
    rig.Await(
        "the hunter's gun", [&] { return hunter.Avatar().inventory.DrawnGun().has_value(); }, 10);
  }

  static constexpr Vec3 kOpenFloor{-2800, 3.1f, -300};
  Rig rig{GameCatalog()};
  Hunt hunt{rig, 2};
  ScriptedPlayer &hunter = *hunt.players[0], &prey = *hunt.players[1];
};

TEST_F(HuntersAim, AutoFireLooksFromSevenToFiftySevenUnitsFromTheEyeThoughTheGunReachesSixty) {
  hunter.Place(kOpenFloor, kOpenFloor + kForward);
  hunter.AimAt(kOpenFloor + Vec3(0, 4, 300));
  const Object& eye = *hunter.Avatar().CameraOregnal;
  const auto eyeBehind = [&] { return glm::distance(Flat(eye.Position()), Flat(hunter.Position())); };
  rig.Await(
      "the view to settle behind him", [&] { return eyeBehind() < 10 && hunter.IsOnTarget(); }, 5);
  constexpr float kBodyRadius = 0.91f;
  struct Case {
    float reach;  // From the eye to the prey's near side.
    bool fired;
    bool backToAWall;  // Which brings the eye up behind him, so that the prey can stand nearer than seven units.
  };
  for (const Case c : {Case{58.5f, false, false}, {55, true, false}, {4, false, true}}) {
    if (c.backToAWall) {
      Scene& scene = hunter.client.scene;
      scene.Build([&] { scene.Create("Wall", kOpenFloor + Vec3(0, 4, -2.5f)).Add<BoxCollider>(Vec3(20, 12, 0.5f)); });
      rig.Await(
          "the view to come up behind him", [&] { return eyeBehind() < 3; }, 3);
    }
    const Vec3 across = Flat(eye.Forward()) / glm::length(Flat(eye.Forward()));
    const Vec3 spot = eye.Position() + across * (c.reach + kBodyRadius);
    prey.Place({spot.x, kOpenFloor.y, spot.z}, eye.Position());
    rig.Run(0.5);
    const auto seen = hunter.Avatar().LineOfSight(100);
    ASSERT_TRUE(seen && seen->object == &hunter.CopyOf(prey)->Self()) << c.reach;
    ASSERT_NEAR(seen->distance, c.reach, 0.5f);
    const float health = prey.Avatar().Health;
    if (c.fired) {
      rig.Await(
          "the prey to be hit", [&] { return prey.Avatar().Health < health; }, 2);
    } else {
      rig.Run(2);
      EXPECT_EQ(prey.Avatar().Health, health) << c.reach;
    }
  }
}

}  // namespace
}  // namespace zd
