#include <gtest/gtest.h>

#include "common/Profile.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Hunt.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/JoystickSett.h"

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

}  // namespace
}  // namespace zd
