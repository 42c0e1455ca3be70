#include <gtest/gtest.h>

#include "combat/HealthScale.h"
#include "combat/loot/LootRolls.h"
#include "common/Keys.h"
#include "common/Tags.h"
#include "common/Weapons.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Match.h"
#include "harness/Skirmish.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CharacterController.h"
#include "player/PlayerSettingScriptNow.h"
#include "world/bots/BotWaves.h"
#include "world/bots/TakeAI.h"
#include "world/fixtures/DoorScript.h"

namespace zd {
namespace {

/// One player in the waiting area, and bots that only the test brings.
struct BotBehaviour : testing::Test {
  BotBehaviour() {
    player = GatherOnIsland(rig, 1, [](Client& client) {
      client.prefs.Set(keys::WaitTimeToStartGame, 3600);
      client.prefs.Set(keys::TimeCreateBotFloat, 3600);
    })[0];
  }

  Handle<Object> Summon() {
    Scene& scene = player->client.scene;
    player->client.Get<Network>().InstantiateRoomObject(BotWaves::PlayerNotReal, {2300, 200, -600});
    rig.Step();
    const auto bots = scene.Tagged(tags::kBot);
    EXPECT_EQ(bots.size(), 1u);
    return bots.empty() ? nullptr : bots.front();
  }

  Rig rig{GameCatalog()};
  ScriptedPlayer* player = nullptr;
};

TEST_F(BotBehaviour, DropsFromHighAboveItsPreyAndSetsOffASecondAfterLanding) {
  const Vec3 prey = player->Position();
  const Handle<Object> bot = Summon();
  ASSERT_TRUE(bot);
  const Vec3 from = bot->Position();
  EXPECT_NEAR(from.y, 250, 0.5f) << "it has fallen for one frame";
  for (const float offset : {prey.x - from.x, prey.z - from.z}) {
    EXPECT_GE(offset, 50);
    EXPECT_LE(offset, 99);
  }

  ASSERT_TRUE(rig.RunUntil([&] { return bot->Get<CharacterController>().IsGrounded(); }, 30));
  rig.Run(0.9);
  EXPECT_FALSE(bot->Get<NavAgent>().IsEnabled()) << "it stands for a second after landing";
  rig.Run(0.2);
  EXPECT_TRUE(bot->Get<NavAgent>().IsEnabled());
}

TEST_F(BotBehaviour, OneThatFindsNobodyToHuntRemovesItself) {
  // Stage direction: the only player counts as eliminated.
  player->Avatar().Self().SetTag(tags::kEliminated);
  const Handle<Object> bot = Summon();
  ASSERT_TRUE(bot);
  rig.Run(2.5);
  EXPECT_FALSE(bot);
}

/// Stage directions: the player stands beside the bot as it lands, so that it stands still to shoot him, and a hit
/// from a shooter that nobody sees takes it to `leaving` (exactly 0 by default) once it has begun the check that it
/// is not stuck.
[[nodiscard]] bool KnockDownBeside(Rig& rig, ScriptedPlayer& player, const Handle<Object>& bot, float leaving = 0) {
  if (!rig.RunUntil([&] { return bot->Get<CharacterController>().IsGrounded(); }, 30)) return false;
  player.Place(bot->Position() + Vec3{8, 0, 0}, bot->Position());
  if (!rig.RunUntil([&] { return bot->Get<NavAgent>().IsEnabled(); }, 3)) return false;
  rig.Run(0.5);
  const auto& ai = bot->Get<TakeAI>();
  ai.View().Send(calls::TakeDamageAI, To::AllBuffered, ai.Health - leaving);
  return true;
}

TEST_F(BotBehaviour, AKnockedDownBotOutsideTheZoneBleedsOutAndDropsItsLoot) {
  const Handle<Object> bot = Summon();
  ASSERT_TRUE(bot);
  // Stage direction: the zone draws in to the island's middle, far from the waiting area.
  player->client.scene.FindWithTag(tags::kZone)->SetLocalScale({100, 1, 100});
  ASSERT_TRUE(KnockDownBeside(rig, *player, bot));
  const double downAt = rig.Now();
  const std::set<std::string> before = DroppedLoot(player->client);

  // Nobody finishes it: the zone does, at 0.02 every 3 s, from 0 to -0.5.
  ASSERT_TRUE(rig.RunUntil([&] { return !bot || DroppedLoot(player->client) != before; }, 90));
  EXPECT_NEAR(rig.Now() - downAt, 75, 3.5);
  rig.Run(2.5);
  EXPECT_FALSE(bot);
  EXPECT_GE(DroppedLoot(player->client).size(), before.size() + 2) << "its gun and the gun's ammunition";
}

/// One player on the street, and a bot that the test brings down beside him.
struct DownedBot : testing::Test {
  DownedBot() {
    me.client.Get<Network>().InstantiateRoomObject(BotWaves::PlayerNotReal, OnStreet(20, 5) + kUp * 150.0f);
    rig.Step();
    bot = me.client.scene.FindWithTag(tags::kBot);
  }

  Rig rig{GameCatalog()};
  ScriptedPlayer& me = *StartSkirmish(rig, 1)[0];
  Handle<Object> bot;
};

TEST_F(DownedBot, WaitsFiveSecondsAfterItsFirstShotAndThenTwoToFour) {
  ASSERT_TRUE(bot);
  const Animator& body = bot->Get<Animator>();
  std::vector<double> shots;
  bool firing = false;
  // Stage direction: he stands before it and takes no harm.
  const bool allShot = rig.RunUntil(
      [&] {
        if (bot->Get<CharacterController>().IsGrounded() && glm::distance(me.Position(), bot->Position()) > 12)
          me.Place(bot->Position() + Vec3{8, 0, 0}, bot->Position());
        me.Avatar().Health = 1;
        if (body.GetBool("Fire") && !std::exchange(firing, true)) shots.push_back(rig.Now());
        firing = body.GetBool("Fire");
        return shots.size() == 20;
      },
      100);
  ASSERT_TRUE(allShot) << shots.size() << " shots";
  // A cool-down has run out once less than half a second is left of it, and the next step of five frames shoots.
  // The first is 5 s, the others 2 to 4 s, and over this many both ends of that show.
  double shortest = 10, longest = 0;
  for (std::size_t i = 1; i < shots.size(); ++i) {
    const double gap = shots[i] - shots[i - 1], least = i == 1 ? 4.5 : 1.5, most = i == 1 ? 4.5 : 3.5;
    EXPECT_GE(gap, least - 0.01) << i;
    EXPECT_LE(gap, most + 0.12) << i;
    if (i > 1) shortest = std::min(shortest, gap), longest = std::max(longest, gap);
  }
  EXPECT_LT(shortest, 2);
  EXPECT_GT(longest, 3);
}

TEST_F(DownedBot, OneThatHasMovedLessThanFiveInAMinuteOfHuntingRemovesItself) {
  ASSERT_TRUE(bot);
  ASSERT_TRUE(rig.RunUntil([&] { return bot->Get<CharacterController>().IsGrounded(); }, 30));
  // Stage direction: he stands within its range, so that it stands still to shoot him, and takes no harm.
  const auto keepHimClose = [&] {
    if (bot && glm::distance(me.Position(), bot->Position()) > 12)
      me.Place(bot->Position() + Vec3{8, 0, 0}, bot->Position());
    me.Avatar().Health = 1;
  };
  ASSERT_TRUE(rig.RunUntil([&] { return keepHimClose(), bot->Get<NavAgent>().IsEnabled(); }, 3));
  const double huntFrom = rig.Now();
  // The check comes a minute after the hunt began, and every copy lets the bot go 2 s after it.
  EXPECT_FALSE(rig.RunUntil([&] { return keepHimClose(), !bot; }, 61.5));
  EXPECT_TRUE(rig.RunUntil([&] { return keepHimClose(), !bot; }, 1.5));
  EXPECT_NEAR(rig.Now() - huntFrom, 62, 0.5);
}

TEST(StuckBot, TheCheckThatItIsStuckCountsFiveUnitsAsMoving) {
  for (const float shift : {4.5f, 5.5f}) {
    Rig rig{GameCatalog()};
    ScriptedPlayer& me = *StartSkirmish(rig, 1)[0];
    me.client.Get<Network>().InstantiateRoomObject(BotWaves::PlayerNotReal, OnStreet(20, 5) + kUp * 150.0f);
    rig.Step();
    const Handle<Object> bot = me.client.scene.FindWithTag(tags::kBot);
    ASSERT_TRUE(bot);
    const auto keepHimClose = [&] {
      if (bot && glm::distance(me.Position(), bot->Position()) > 12)
        me.Place(bot->Position() + Vec3{8, 0, 0}, bot->Position());
      me.Avatar().Health = 1;
    };
    ASSERT_TRUE(rig.RunUntil([&] { return keepHimClose(), bot && bot->Get<NavAgent>().IsEnabled(); }, 30));
    rig.Run(0.5);
    // Stage direction: halfway through the minute, it is carried a little way along the street.
    ASSERT_FALSE(rig.RunUntil([&] { return keepHimClose(), !bot; }, 30));
    ASSERT_TRUE(bot);
    bot->Get<NavAgent>().Warp(bot->Position() + Vec3{0, 0, shift});
    EXPECT_EQ(rig.RunUntil([&] { return keepHimClose(), !bot; }, 34), shift < 5) << shift;
  }
}

TEST_F(DownedBot, OpensAShutDoorThatItWalksIntoOnceAndLeavesAnOpenOneOpen) {
  ASSERT_TRUE(bot);
  ASSERT_TRUE(rig.RunUntil([&] { return bot->Get<NavAgent>().IsEnabled(); }, 30));
  const DoorScript& door = *me.client.scene.FindFirst<DoorScript>();
  const Vec3 elsewhere = bot->Position();
  for (const bool open : {true, false}) {
    if (door.IsOpen != open) DoorScript::ChangeNamed(me.client.scene, door.Self().Name());
    rig.Run(2.5);  // The swing is over.
    bot->Get<NavAgent>().Warp(door.Self().Position());
    // One toggle at most: a second would shut it again.
    rig.Run(1);
    EXPECT_TRUE(door.IsOpen) << open;
    bot->Get<NavAgent>().Warp(elsewhere);
    rig.Run(0.5);
  }
}

TEST_F(DownedBot, OneShotPastTheEndAtOnceLooksKnockedDownForTwoSecondsBeforeItIsEliminated) {
  ASSERT_TRUE(bot);
  TakeAI& ai = bot->Get<TakeAI>();
  std::optional<double> downAt, outAt;
  ai.View().On(calls::ChangeClothees, ai, [&](int, int, int mode) {
    if (mode == ClothesMode::kKnockedDown) downAt = rig.Now();
    if (mode == ClothesMode::kEliminated) outAt = rig.Now();
  });
  ASSERT_TRUE(KnockDownBeside(rig, me, bot, -0.6f));
  ASSERT_TRUE(rig.RunUntil([&] { return outAt.has_value(); }, 5));
  ASSERT_TRUE(downAt);
  // The check once a second finds it eliminated from the first time 2 s after the knock-down.
  EXPECT_GT(*outAt - *downAt, 1.99);
  EXPECT_LE(*outAt - *downAt, 3.05);
}

TEST(BotLoot, IsItsGunAndMedicineOneTimeInFive) {
  Random random(1);
  const int gun = *GunNumber("M24");
  constexpr int kBots = 10000;
  int medicine = 0;
  for (int i = 0; i < kBots; ++i) {
    const Belongings carried = TakeAI::Carried(gun, random);
    ASSERT_EQ(carried.guns, (std::array<std::optional<int>, 2>{gun, {}}));
    ASSERT_FALSE(carried.launcher || carried.scope || carried.bag || carried.helmet);
    medicine += carried.medicine;
  }
  EXPECT_NEAR(medicine, kBots / 5, kBots / 100);
}

TEST(BotLoot, EliminatedBotsLeaveTheirGunsAndNowAndThenMedicine) {
  Rig rig{GameCatalog()};
  ScriptedPlayer& me = *StartSkirmish(rig, 1)[0];
  constexpr int kBots = 30;
  for (int i = 0; i < kBots; ++i)
    me.client.Get<Network>().InstantiateRoomObject(BotWaves::PlayerNotReal, OnStreet(20, 5) + kUp * 150.0f);
  rig.Step();
  std::vector<Handle<Object>> bots;
  for (Object* bot : me.client.scene.Tagged(tags::kBot)) bots.emplace_back(bot);
  // Stage direction: he takes no harm meanwhile.
  const auto unharmedUntil = [&](const std::function<bool(const Handle<Object>&)>& each) {
    return [&, each] { return me.Avatar().Health = 1, std::ranges::all_of(bots, each); };
  };
  // One that drew empty squads forty times over leaves, and leaves nothing.
  ASSERT_TRUE(rig.RunUntil(
      unharmedUntil([](const Handle<Object>& bot) { return !bot || bot->Get<NavAgent>().IsEnabled(); }), 30));
  std::erase_if(bots, [](const Handle<Object>& bot) { return !bot; });
  ASSERT_GT(bots.size(), std::size_t{kBots * 3 / 4});

  const std::set<std::string> before = DroppedLoot(me.client);
  for (const Handle<Object>& bot : bots) {
    const auto& ai = bot->Get<TakeAI>();
    ai.View().Send(calls::TakeDamageAI, To::AllBuffered, ai.Health + 0.6f);
  }
  ASSERT_TRUE(rig.RunUntil(unharmedUntil([](const Handle<Object>& bot) { return !bot; }), 10));
  std::size_t guns = 0, medicine = 0;
  for (const std::string& name : DroppedLoot(me.client)) {
    if (before.contains(name)) continue;
    const std::string& tag = me.client.scene.Find(name)->Tag();
    guns += GunNumber(tag).has_value();
    medicine += tag == ItemOf(Item::Kind::Medicine).tag;
  }
  EXPECT_EQ(guns, bots.size());
  EXPECT_GT(medicine, 0u);
  EXPECT_LT(medicine, bots.size() / 2);
}

TEST(ShootingBot, EachHitTakesTheConfiguredDamageOrAFifth) {
  for (const std::optional<float> configured : {std::optional(0.35f), std::optional<float>()}) {
    Rig rig{GameCatalog()};
    ScriptedPlayer& me = *StartSkirmish(rig, 1)[0];
    // Stage direction: the server's figure, or a client that never had one.
    Prefs& prefs = me.client.prefs;
    configured ? prefs.Set(keys::DamageBotFloat, *configured) : prefs.Delete(keys::DamageBotFloat);
    me.client.Get<Network>().InstantiateRoomObject(BotWaves::PlayerNotReal, OnStreet(20, 5) + kUp * 150.0f);
    rig.Step();
    const Handle<Object> bot = me.client.scene.FindWithTag(tags::kBot);
    ASSERT_TRUE(bot);
    PlayerSettingScriptNow& avatar = me.Avatar();
    // Stage direction: he stands before it.
    ASSERT_TRUE(rig.RunUntil(
        [&] {
          if (bot->Get<CharacterController>().IsGrounded() && glm::distance(me.Position(), bot->Position()) > 12)
            me.Place(bot->Position() + Vec3{8, 0, 0}, bot->Position());
          return avatar.Health < 1;
        },
        60));
    EXPECT_NEAR(1 - avatar.Health, configured.value_or(0.2f), 1e-5f);
  }
}

TEST_F(DownedBot, OneShotAgainAfterAMinuteIsTheShootersKill) {
  ASSERT_TRUE(bot);
  ASSERT_TRUE(KnockDownBeside(rig, me, bot));
  rig.Run(65);  // Longer than the check that it is not stuck, which was pending.
  ASSERT_TRUE(bot) << "a knocked-down bot stays until it is finished";
  EXPECT_EQ(me.Avatar().results.numberKiller, 0);

  // Stage direction: it is before him, and he is whole.
  bot->SetPosition(OnStreet(20));
  me.Avatar().Health = 1;
  me.Place(OnStreet(0), OnStreet(20));
  Give(me, {"M416", "5.56mm", "5.56mm"});
  Press(rig, me, "Slot1");
  me.AimAt(bot->Position() + kUp * 1.0f);
  const std::string name = bot->Get<TakeAI>().NameObject;
  ASSERT_TRUE(rig.RunUntil([&] { return me.Avatar().results.numberKiller == 1; }, 20));
  EXPECT_TRUE(rig.RunUntil([&] { return me.Sees("ELIMINATED " + name); }, 3)) << name;
}

TEST_F(DownedBot, OnlyTheShotThatEliminatesAPlayerTellsHimTheBotsName) {
  ASSERT_TRUE(bot);
  me.client.prefs.Set(keys::DamageBotFloat, 0.2f);
  const std::string name = bot->Get<TakeAI>().NameObject;
  // In this order, for the last one leaves him eliminated.
  constexpr struct {
    float before;
    bool named;
  } kCases[] = {{0.3f, false}, {-0.29f, false}, {-0.3f, true}};
  for (const auto& [before, named] : kCases) {
    // Stage direction: he stands before it, as hurt as the case says, until it hits him.
    me.Avatar().Health = before;
    ASSERT_TRUE(rig.RunUntil(
        [&] {
          if (me.Avatar().Health < before - 0.1f) return true;
          if (bot->Get<CharacterController>().IsGrounded() && glm::distance(me.Position(), bot->Position()) > 12)
            me.Place(bot->Position() + Vec3{8, 0, 0}, bot->Position());
          me.Avatar().Health = before;
          return false;
        },
        30))
        << before;
    if (named) {
      EXPECT_TRUE(rig.RunUntil([&] { return me.Sees("ELIMINATED BY " + name); }, 0.5)) << before;
    } else {
      rig.Run(0.5);
      EXPECT_FALSE(me.Sees("ELIMINATED BY")) << before;
    }
  }
}

TEST(HuntingBots, RunAtFourteenAndStopToShootFiftyToAHundredAndThirtyAway) {
  Rig rig{GameCatalog()};
  ScriptedPlayer& me = *StartSkirmish(rig, 1)[0];
  const Vec3 home = me.Position();
  // Stage direction: they are called while he stands far along the street, so that they land far from where he
  // then stands still.
  constexpr int kBots = 40;
  me.Place(OnStreet(350), home);
  for (int i = 0; i < kBots; ++i)
    me.client.Get<Network>().InstantiateRoomObject(BotWaves::PlayerNotReal, OnStreet(20, 5) + kUp * 150.0f);
  rig.Step();
  me.Place(home, OnStreet(100, 5));

  struct Hunter {
    Handle<Object> body;
    Vec3 last{0};
    double movingSince = -1, runTime = 0;
    float run = 0;
    std::optional<float> firedFrom;
  };
  std::vector<Hunter> hunters;
  for (Object* bot : me.client.scene.Tagged(tags::kBot)) hunters.push_back({bot});
  ASSERT_EQ(hunters.size(), std::size_t{kBots});
  const auto allFired = [&] {
    me.Avatar().Health = 1;
    // One that drew empty squads forty times over has gone.
    std::erase_if(hunters, [](const Hunter& hunter) { return !hunter.body; });
    bool all = true;
    for (Hunter& hunter : hunters) {
      const Vec3 at = hunter.body->Position();
      const float away = glm::distance(at, me.Position());
      if (hunter.movingSince < 0 && hunter.body->Get<NavAgent>().IsEnabled()) hunter.movingSince = rig.Now();
      // From when it is up to speed, past the spot that the landing put it on, until it comes near.
      if (hunter.movingSince >= 0 && rig.Now() - hunter.movingSince > 0.5 && away > 135) {
        hunter.run += glm::length(Flat(at - hunter.last));
        hunter.runTime += Rig::kFrameSeconds;
      }
      hunter.last = at;
      if (!hunter.firedFrom && hunter.body->Get<Animator>().GetBool("Fire")) hunter.firedFrom = away;
      all &= hunter.firedFrom.has_value();
    }
    return all;
  };
  ASSERT_TRUE(rig.RunUntil(allFired, 60));
  ASSERT_GT(hunters.size(), std::size_t{kBots * 3 / 4});

  float nearest = 1000, farthest = 0;
  for (const Hunter& hunter : hunters) {
    ASSERT_GT(hunter.runTime, 2);
    EXPECT_NEAR(hunter.run / hunter.runTime, 14, 0.5);
    // Its step comes every fifth frame, so it may be up to that much of its run inside the distance that it drew.
    EXPECT_GE(*hunter.firedFrom, 50 - 1.5f);
    EXPECT_LE(*hunter.firedFrom, 130);
    nearest = std::min(nearest, *hunter.firedFrom);
    farthest = std::max(farthest, *hunter.firedFrom);
  }
  // Each draws its own distance, and forty of them spread over the range.
  EXPECT_LT(nearest, 60);
  EXPECT_GT(farthest, 120);
}

TEST(VictoriousBot, ReactsAtTheBodyWithAGunOfTheFirstEightThenStrollsToTheMiddleAndLooksAgain) {
  bool danced = false, looted = false;
  for (std::uint64_t seed = 1; !(danced && looted); ++seed) {
    ASSERT_LE(seed, 20u) << "a dance one time in four, and otherwise a pause to loot";
    Rig rig{GameCatalog(), {.seed = seed}};
    ScriptedPlayer& me = *StartSkirmish(rig, 1)[0];
    me.client.Get<Network>().InstantiateRoomObject(BotWaves::PlayerNotReal, OnStreet(20, 5) + kUp * 150.0f);
    rig.Step();
    const Handle<Object> bot = me.client.scene.FindWithTag(tags::kBot);
    ASSERT_TRUE(bot);
    TakeAI& ai = bot->Get<TakeAI>();
    std::vector<int> shown;
    ai.View().On(calls::SwitchWeaponHand, ai, [&](int, int weapon) { shown.push_back(weapon); });

    // Stage direction: he stands before it, one hit from the end, until it hits him.
    ASSERT_TRUE(rig.RunUntil(
        [&] {
          if (VitalityOf(me.Avatar().Health) == Vitality::Eliminated) return true;
          if (bot->Get<CharacterController>().IsGrounded() && glm::distance(me.Position(), bot->Position()) > 12)
            me.Place(bot->Position() + Vec3{8, 0, 0}, bot->Position());
          me.Avatar().Health = -0.3f;
          return false;
        },
        30))
        << seed;
    shown.clear();
    const Vec3 body = me.Position(), middle = me.client.scene.FindWithTag(tags::kRoamingPoint)->Position();
    ASSERT_GT(glm::distance(Flat(body), Flat(middle)), 30) << seed;

    ASSERT_TRUE(rig.RunUntil([&] { return !shown.empty() && shown.back() != WeaponNumber::kEmptyHands; }, 15)) << seed;
    const double reactedAt = rig.Now();
    EXPECT_LE(glm::distance(bot->Position(), body), 5.5f) << seed;
    const std::vector<int> firstEight{0, 1, 2, 3, 4, 5, 8, 9};
    EXPECT_TRUE(std::ranges::find(firstEight, shown.back()) != firstEight.end()) << seed << ": " << shown.back();
    // A dance shows empty hands, a pause to loot nothing.
    ASSERT_LE(shown.size(), 2u) << seed;
    const bool dance = shown.size() == 2;
    if (dance) {
      EXPECT_EQ(shown.front(), WeaponNumber::kEmptyHands) << seed;
    }
    (dance ? danced : looted) = true;

    // It walks, not runs, toward the middle, and gives up on it 25 s after the reaction: with nobody left to hunt,
    // it then goes, 2 s later on every copy.
    rig.Run(1);
    const Vec3 from = bot->Position();
    rig.Run(2);
    const Vec3 to = bot->Position();
    EXPECT_NEAR(glm::length(Flat(to - from)) / 2, 8, 0.5f) << seed;
    EXPECT_LT(glm::distance(Flat(to), Flat(middle)), glm::distance(Flat(from), Flat(middle))) << seed;
    EXPECT_FALSE(rig.RunUntil([&] { return !bot; }, reactedAt + 26.9 - rig.Now())) << seed;
    EXPECT_TRUE(rig.RunUntil([&] { return !bot; }, 0.3)) << seed;
  }
}

}  // namespace
}  // namespace zd
