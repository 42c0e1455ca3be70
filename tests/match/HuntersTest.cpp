#include <gtest/gtest.h>

#include "common/Profile.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Hunt.h"
#include "harness/Match.h"
#include "match/hud/LightSet.h"
#include "match/hud/SetNamePlayerISaw.h"
#include "platform/render/Light.h"
#include "platform/render/Quality.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "player/AnPlayer.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/JoystickSett.h"
#include "player/camera/CubeForCamera.h"
#include "player/presentation/ChangeWeaponHand.h"

namespace zd {
namespace {

struct Hunters : testing::Test {
  void Gather(int count) {
    rig.Web().Config().playersToStart = 2;
    rig.Web().Config().startCountSeconds = 10 + 6 * count;
    for (int i = 0; i < count; ++i) hunt.players.push_back(&EnterLobby(rig, fmt::format("Player{}", i + 1)));
  }

  void Begin() {
    hunt.Enter([](Rig& rig, ScriptedPlayer& player) { PressStart(rig, player, "VorezodUred"); });
    hunt.AwaitRound(1);
  }

  static void Kill(const ScriptedPlayer& player) {
    player.Avatar().View().Send(calls::TakeDamage, To::All, 1.0f, 0.0f);
  }

  void ExpectOneNilInRoundTwo() {
    hunt.AwaitRound(2);
    for (const ScriptedPlayer* player : hunt.players) {
      const HuntersRounds& rounds = player->Avatar().huntersRounds;
      EXPECT_EQ(std::pair(rounds.WinsOf(1), rounds.WinsOf(2)), std::pair(1, 0));
    }
  }

  /// The name under the spectating light, while it is lit.
  static std::optional<std::string> Watching(const ScriptedPlayer& player) {
    const Scene& scene = player.client.scene;
    const auto& caption = *scene.FindFirst<SetNamePlayerISaw>();
    const bool lit = scene.FindFirst<LightSet>()->Lightttt->IsActive();
    EXPECT_EQ(lit, caption.CanvasShowFriendName->IsActive()) << "the light goes with the name";
    return lit ? std::optional(caption.namePlayer->text) : std::nullopt;
  }
  static std::string NameOf(const ScriptedPlayer& player) { return player.Avatar().Self().Name(); }
  /// The third player falls late in round 1 and watches the first, his team-mate.
  void FallAndWatch(ScriptedPlayer& watcher, const ScriptedPlayer& mate) {
    rig.Run(13);
    Kill(watcher);
    rig.Run(5);  // He is carried off at the second tick after his fall, and again at the third.
    ASSERT_EQ(Watching(watcher), NameOf(mate));
  }

  Rig rig{GameCatalog()};
  Hunt hunt{rig};
};

TEST_F(Hunters, WhoFallsInTheFirstSecondsStaysOutAndReturnsWithAFullBar) {
  Gather(2);
  Begin();
  const ScriptedPlayer& victim = *hunt.players[1];
  Kill(victim);
  rig.Run(8);
  EXPECT_EQ(hunt.players[0]->Avatar().CenterAllPlayer->SeeMyTeam("Squad2"), 0);
  ExpectOneNilInRoundTwo();
  EXPECT_EQ(victim.Avatar().damage.HEALTHbar->fillAmount, 1);
}

TEST_F(Hunters, ARoundCountsOnceThoughTheMasterLeavesAsHeAnnouncesIt) {
  Gather(3);
  Begin();
  Kill(*hunt.players[1]);
  AwaitText(rig, *hunt.players[1], "YOUR TEAM LOSES");
  rig.Quit(hunt.players[0]->client);
  hunt.players.erase(hunt.players.begin());
  ExpectOneNilInRoundTwo();
}

// While the next round is being arranged, the other team may still seem to stand where the hunters are put.
TEST_F(Hunters, AHunterHoldsFireWhileTheRoundIsArrangedAndHuntsOnceItBegins) {
  Gather(2);
  Begin();
  ScriptedPlayer &prey = *hunt.players[0], &hunter = *hunt.players[1];
  Kill(hunter);
  hunt.AwaitAll("round 2 arranged", 20,
                [](ScriptedPlayer& player) { return player.Avatar().huntersRounds.Round() == 2; });
  const Vec3 from = hunter.Position(), mark = from + hunter.Avatar().Self().Rotation() * Vec3(0, 0, 14);
  prey.Place(mark);
  hunter.AimAt(mark + kUp * 2.5f);
  rig.Run(2.5);
  ASSERT_FALSE(hunter.Avatar().hud.JoyStickTool->IsActive());
  EXPECT_EQ(prey.Avatar().Health, 1);

  hunt.AwaitRound(2);
  prey.Place(mark);
  rig.Await(
      "the prey to be hit", [&] { return prey.Avatar().Health < 1; }, 3);
}

TEST_F(Hunters, ASwapOfRolesLeavesTheStickAlone) {
  Gather(2);
  Begin();
  ScriptedPlayer& player = *hunt.players[0];
  rig.Run(58);
  player.PushStick({0, 1});
  rig.Await(
      "the swap", [&] { return !player.Avatar().huntersRounds.IsSlasher; }, 5);
  EXPECT_GT(player.Avatar().Self().Get<JoystickSett>().MoveJoystick->value.y, 0.5f);
}

TEST_F(Hunters, TheSlotButtonSendsOnlyTheHandCallAndAGunPutAwayLeavesTheHandsEmpty) {
  Gather(2);
  Begin();
  const ScriptedPlayer& hunter = *hunt.players[0];
  PlayerSettingScriptNow& seen = *hunt.players[1]->CopyOf(hunter);
  int backCalls = 0;
  for (const auto* call : {&calls::ActiveWeaponBag, &calls::InActiveWeaponBag})
    seen.View().On(*call, seen, [&](int, int) { ++backCalls; });
  const ChangeWeaponHand& gear = seen.Self().Get<ChangeWeaponHand>();
  const int scar = *GunNumber("SCAR");
  for (const bool hunting : {false, true}) {
    SCOPED_TRACE(hunting ? "drawn" : "put away");
    rig.Await(
        "the swap", [&] { return hunter.Avatar().huntersRounds.IsSlasher == hunting; }, 65);
    rig.Run(1);
    EXPECT_EQ(gear.WeaponInHand(), hunting ? std::optional(scar) : std::nullopt);
    EXPECT_FALSE(gear.IsOnBack(scar)) << "no call hangs a gun on the back in this mode";
  }
  EXPECT_EQ(backCalls, 0);
}

TEST_F(Hunters, TheLightIsOutWhenRoundOneBeginsForOneWhoFellBeforeIt) {
  Gather(3);
  hunt.Enter([](Rig& rig, ScriptedPlayer& player) { PressStart(rig, player, "VorezodUred"); });
  ScriptedPlayer& watcher = *hunt.players[2];
  Kill(watcher);
  rig.Run(3.5);
  ASSERT_EQ(Watching(watcher), NameOf(*hunt.players[0]));
  hunt.AwaitRound(1);
  EXPECT_EQ(Watching(watcher), std::nullopt);
}

// Whenever his mate falls, a watcher who is back in the round is not shown his own name.
class HuntersAtEachKillTiming : public Hunters, public testing::WithParamInterface<int> {};

TEST_P(HuntersAtEachKillTiming, OneBackInTheRoundWatchesNoMoreWhenTheMateHeWatchedFalls) {
  Gather(4);
  Begin();
  ScriptedPlayer &mate = *hunt.players[0], &watcher = *hunt.players[2];
  FallAndWatch(watcher, mate);
  for (const int opponent : {1, 3}) Kill(*hunt.players[opponent]);
  hunt.AwaitRound(2);
  EXPECT_EQ(Watching(watcher), std::nullopt);
  rig.Run(GetParam() / 10.0);
  Kill(mate);
  for (int frame = 0; frame < 250; ++frame) {
    rig.Step();
    ASSERT_EQ(Watching(watcher), std::nullopt) << rig.Now();
  }
}

INSTANTIATE_TEST_SUITE_P(TenthsOfASecond, HuntersAtEachKillTiming, testing::Range(0, 10));

// By the time his fall is noticed, the mate who was watched has left his team.
TEST_F(Hunters, WhenTheWatchedMateFallsTheCameraMovesOnToAnotherStillStanding) {
  Gather(5);
  Begin();
  ScriptedPlayer &mate = *hunt.players[0], &watcher = *hunt.players[2], &next = *hunt.players[4];
  FallAndWatch(watcher, mate);
  Kill(mate);
  rig.Run(4);
  EXPECT_EQ(Watching(watcher), NameOf(next));
  EXPECT_TRUE(watcher.CopyOf(next)->camerawork->IsFollowed());
}

TEST_F(Hunters, AWatchedMateWhoLeavesIsMovedOnFrom) {
  Gather(5);
  Begin();
  ScriptedPlayer &mate = *hunt.players[0], &watcher = *hunt.players[2], &next = *hunt.players[4];
  FallAndWatch(watcher, mate);
  rig.Quit(mate.client);
  hunt.players.erase(hunt.players.begin());
  rig.Run(1);
  EXPECT_EQ(Watching(watcher), NameOf(next));
  EXPECT_TRUE(watcher.CopyOf(next)->camerawork->IsFollowed());
}

// On each map: the teams change ends for round 2, each player's circles count those left of either team, the light
// on a watched mate reaches across that map, and a round's end takes the controls from those still standing.
class HuntersOnEachMap : public Hunters, public testing::WithParamInterface<int> {
 protected:
  /// The start area, "A" or "B", that the player stands in and faces as he should.
  std::string AreaOf(const ScriptedPlayer& player) const {
    struct Area {
      const char* name;
      Vec2 lowest, highest;  // x and z
      float yaw;
    };
    static const Area kAreas[2][2] = {
        {{"A", {11, -37.63f}, {36, -37.63f}, 0}, {"B", {-18.76f, 74.77f}, {0.95f, 79.4f}, -180}},
        {{"A", {305.6f, 530}, {361.4f, 530}, -180}, {"B", {302.9f, 330.2f}, {364.4f, 330.2f}, 0}},
    };
    const Vec3 at = player.Position();
    const float yaw = ToEuler(player.Avatar().Self().Rotation()).y;
    for (const Area& area : kAreas[GetParam() - 1]) {
      const Vec2 ground{at.x, at.z};
      const bool inside = glm::all(glm::greaterThanEqual(ground, area.lowest - 0.3f)) &&
                          glm::all(glm::lessThanEqual(ground, area.highest + 0.3f));
      if (inside && std::abs(DeltaAngle(yaw, area.yaw)) < 1) return area.name;
    }
    return fmt::format("none at ({}, {}) facing {}", at.x, at.z, yaw);
  }
  std::vector<std::string> Areas() const {
    std::vector<std::string> areas;
    for (const ScriptedPlayer* player : hunt.players) areas.push_back(AreaOf(*player));
    return areas;
  }
  /// The circles that a player sees lit, for his team and for the other.
  static std::pair<int, int> Circles(const ScriptedPlayer& player) {
    const HuntersRounds& rounds = player.Avatar().huntersRounds;
    const auto lit = [](const HuntersRounds::Circles& row) { return std::ranges::count_if(row, &Object::IsActive); };
    return {lit(rounds.NubmerMyTeaminCircle), lit(rounds.NubmerEnimeisinCircle)};
  }
  std::vector<std::pair<int, int>> AllCircles() const {
    std::vector<std::pair<int, int>> circles;
    for (const ScriptedPlayer* player : hunt.players) circles.push_back(Circles(*player));
    return circles;
  }
  /// They are redrawn every two seconds.
  void ExpectCircles(const std::vector<std::pair<int, int>>& expected, double withinSeconds) {
    static_cast<void>(rig.RunUntil([&] { return AllCircles() == expected; }, withinSeconds));
    EXPECT_EQ(AllCircles(), expected);
  }
};

TEST_P(HuntersOnEachMap, TheRoundsKeepTheirEndsCirclesLightAndLocks) {
  const int map = GetParam();
  Gather(3);
  hunt.Enter([](Rig& rig, ScriptedPlayer& player) { PressStart(rig, player, "VorezodUred"); });
  for (ScriptedPlayer* player : hunt.players) Press(rig, *player, fmt::format("Map{}", map));
  hunt.AwaitRound(1);
  // The first and third are team 1, who start in area A; the second is team 2.
  ScriptedPlayer &first = *hunt.players[0], &second = *hunt.players[1], &third = *hunt.players[2];
  ASSERT_EQ(first.Avatar().huntersStart.FinalMapChoosen, map);
  EXPECT_EQ(Areas(), (std::vector<std::string>{"A", "B", "A"}));
  ExpectCircles({{2, 1}, {1, 2}, {2, 1}}, 2.5);

  Kill(third);
  ExpectCircles({{1, 1}, {1, 1}, {1, 1}}, 4);
  rig.Await(
      "the fallen to watch his mate", [&] { return Watching(third).has_value(); }, 3);
  EXPECT_EQ(Watching(third), NameOf(first));
  EXPECT_EQ(third.client.scene.FindFirst<LightSet>()->Lightttt->Get<Light>().range, map == 1 ? 35 : 130);

  Kill(second);
  rig.Await(
      "the round's result", [&] { return first.Avatar().huntersRounds.WinsOf(1) == 1; }, 20);
  const Vec3 stoodAt = first.Position();
  first.PushStick({0, 1});
  rig.Run(2);
  first.Rest();
  EXPECT_LT(glm::distance(first.Position(), stoodAt), 0.5f) << "the round is over";
  EXPECT_FALSE(first.CanPress("handjoystick") || first.CanPress("Firejoystick"));

  hunt.AwaitRound(2);
  EXPECT_EQ(Areas(), (std::vector<std::string>{"B", "A", "B"}));
}

INSTANTIATE_TEST_SUITE_P(Maps, HuntersOnEachMap, testing::Values(1, 2));

TEST_F(Hunters, TheModeDrawsAtHighQualityAndLooksAtMediumSpeedWhateverWasStored) {
  Gather(2);
  for (ScriptedPlayer* player : hunt.players) {
    player->client.prefs.Set(keys::Quality, "Low");
    player->client.prefs.Set(keys::Sensitivity, "Low");
  }
  Begin();
  for (const ScriptedPlayer* player : hunt.players) {
    EXPECT_EQ(player->client.Get<Quality>().level, Quality::kHigh);
    EXPECT_EQ(player->client.prefs.Get(keys::Quality), "High");
    const AnPlayer& look = *player->Avatar().AnimPlayer;
    EXPECT_EQ(Vec2(look.SenLeftRight, look.SenUpDown), Vec2(14, 17));
    EXPECT_EQ(player->client.prefs.Get(keys::Sensitivity), "Low");
  }
}

TEST_F(Hunters, OneWhoFallsWatchesAMateStillStandingAndPassesOverOneWhoHasJustFallen) {
  Gather(5);
  Begin();
  // The first team is the first, third and fifth to arrive.
  ScriptedPlayer &first = *hunt.players[0], &third = *hunt.players[2];
  Kill(first);
  // He is carried off two seconds after he leaves his team; the third falls just before, while his tag still names
  // it.
  ASSERT_TRUE(rig.RunUntil([&] { return first.Avatar().Self().Tag() == tags::kSolo; }, 1.1));
  rig.Run(1.95);
  Kill(third);
  rig.Run(0.3);
  ASSERT_LE(first.CopyOf(third)->Health, 0);
  const SetNamePlayerISaw& caption = *first.client.scene.FindFirst<SetNamePlayerISaw>();
  EXPECT_TRUE(caption.CanvasShowFriendName->IsActive());
  EXPECT_NE(caption.namePlayer->text.find("Player5"), std::string::npos) << caption.namePlayer->text;
}

TEST_F(Hunters, WithoutAMapTheNextRoundMovesNobody) {
  Gather(2);
  Begin();
  ScriptedPlayer& player = *hunt.players[1];
  Kill(player);
  rig.Await(
      "the fallen to be carried off", [&] { return player.Position().x < -2000; }, 5);
  // Stage direction: a client that never heard which map won the vote.
  player.Avatar().huntersStart.FinalMapChoosen = 0;
  rig.Await(
      "round 2", [&] { return player.Avatar().huntersRounds.Round() == 2; }, 20);
  // He stays among the spectators, whom nothing but a small nudge moves.
  const Vec3 before = player.Position();
  rig.Run(1);
  EXPECT_LT(glm::distance(player.Position(), before), 1);
}

TEST_F(Hunters, CopiesFollowTheirOwnersInACrowdAndWhenOneIsCarriedOff) {
  Gather(5);
  Begin();
  const Vec3 spot = hunt.players[0]->Position();
  for (ScriptedPlayer* player : hunt.players) player->Place(spot);
  rig.Run(2);
  EXPECT_LT(CopiesStrayBy(hunt.players), 0.1f);
  ScriptedPlayer& fallen = *hunt.players[1];
  Kill(fallen);
  rig.Await(
      "the fallen to be carried off", [&] { return fallen.Position().x < -2000; }, 5);
  rig.Run(0.5);
  EXPECT_LT(CopiesStrayBy(hunt.players), 0.1f);
}

TEST_F(Hunters, TheResultsOfferAVideoThatWasReadyAndItPaysOnce) {
  Gather(2);
  for (ScriptedPlayer* player : hunt.players) {
    for (const auto& key : {keys::ADvideoEsmID, keys::ADvideoEsm, keys::ADbiniEsm})
      player->client.prefs.Set(key, "test");
  }
  hunt.players[1]->client.prefs.Set(keys::ADbiniEsm, "");
  Begin();
  Kill(*hunt.players[1]);
  hunt.AwaitRound(2);
  Kill(*hunt.players[1]);
  ScriptedPlayer& watcher = *hunt.players[0];
  AwaitText(rig, watcher, "+50");
  const int coins = profile::Coins(watcher.client.prefs);
  Press(rig, watcher, "VideoButtonForHunterMode");
  rig.Run(8);
  Press(rig, watcher, "CloseAdvert");
  EXPECT_EQ(profile::Coins(watcher.client.prefs), coins + 50);
  EXPECT_FALSE(watcher.Sees("+50"));

  // Without an interstitial no video loads, and none is offered later.
  ScriptedPlayer& other = *hunt.players[1];
  AwaitText(rig, other, "Play again");
  rig.Run(20);
  EXPECT_FALSE(other.Sees("+50"));
}

TEST_F(Hunters, TheCountTheRolesTheChecksAndTheNextRoundKeepTheirTimes) {
  Gather(2);  // A configured wait of 22 s.
  ScriptedPlayer &master = *hunt.players[0], &hunted = *hunt.players[1];
  PressStart(rig, master, "VorezodUred");
  rig.Await(
      "a team", [&] { return master.HasAvatar() && master.Avatar().squad.TagNumber == 1; }, 30);
  PressStart(rig, hunted, "VorezodUred");
  // The count is ten seconds shorter than the configured wait, and the vote opens as it ends.
  AwaitText(rig, master, "MATCH STARTS IN");
  EXPECT_TRUE(master.Sees("MATCH STARTS IN 12 s"));
  const double countFrom = rig.Now();
  rig.Await(
      "the vote", [&] { return master.client.scene.Find("VoteUI") != nullptr; }, 30);
  EXPECT_NEAR(rig.Now() - countFrom, 12, 1);

  // Roles swap a minute into the round, and every 61 s after.
  hunt.AwaitRound(1);
  const HuntersRounds& rounds = master.Avatar().huntersRounds;
  const double roundFrom = rig.Now();
  ASSERT_TRUE(rounds.IsSlasher);
  for (const double swapAt : {60.0, 121.0}) {
    const bool wasHunter = rounds.IsSlasher;
    rig.Await(
        "the swap", [&] { return rounds.IsSlasher != wasHunter; }, 62);
    EXPECT_NEAR(rig.Now() - roundFrom, swapAt, 0.1);
  }

  // Round one is checked every 3 s from 12 s on, so one who falls just after the swap is found at 123 s. The next
  // round is arranged 4.3 s after the result.
  Kill(hunted);
  rig.Await(
      "the result", [&] { return rounds.WinsOf(1) == 1; }, 5);
  const double resultAt = rig.Now();
  EXPECT_NEAR(resultAt - roundFrom, 123, 0.1);
  rig.Await(
      "round two", [&] { return rounds.Round() == 2; }, 6);
  EXPECT_NEAR(rig.Now() - resultAt, 4.3, 0.1);

  // Later rounds are checked every 5 s from 12 s after their arrangement.
  const double secondArrangedAt = rig.Now();
  hunt.AwaitRound(2);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Now() - secondArrangedAt >= 12.5; }, 10));
  Kill(master);
  rig.Await(
      "team two's round", [&] { return rounds.WinsOf(2) == 1; }, 6);
  EXPECT_NEAR(rig.Now() - secondArrangedAt, 17, 0.1);

  // A round is first checked 12 s after its arrangement: one who fell as it went dark is counted then.
  rig.Await(
      "round three", [&] { return rounds.Round() == 3; }, 6);
  const double arrangedAt = rig.Now();
  hunt.AwaitRound(3);
  Kill(hunted);
  rig.Await(
      "the last result", [&] { return rounds.WinsOf(1) == 2; }, 12);
  EXPECT_NEAR(rig.Now() - arrangedAt, 12, 0.3);
}

}  // namespace
}  // namespace zd
