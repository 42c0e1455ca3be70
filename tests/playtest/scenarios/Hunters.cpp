/*
 * Plays two matches in a row with the same scripted players, and checks the roles, the score, the
 * verdict and the coins on each client. The second match is entered from the end table of the
 * first, so their order is fixed. Both note the coins before entering and hand them to the closing
 * check, which judges the gain and not the balance. The player list in the Hunt is shared state:
 * the second match removes the client that it drops, so the later steps speak to the remaining
 * ones.
 */
#include "common/Calls.h"
#include "common/Profile.h"
#include "common/Scenes.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Hunt.h"
#include "lobby/Launcher.h"
#include "playtest/Scenario.h"

namespace zd {
namespace {

// Hunting, a drawn gun and a dark lamp go together, and the other team must show the opposite of
// all three. With team 1 hunting, a player of team 2 passes when he is no slasher, holds no gun
// and has his light on.
void RequireRoles(Hunt& hunt, int huntingTeam) {
  hunt.AwaitAll(fmt::format("team {} to hunt", huntingTeam), 5, [&](ScriptedPlayer& player) {
    const PlayerSettingScriptNow& avatar = player.Avatar();
    const bool hunts = avatar.squad.TagNumber == huntingTeam;
    return avatar.huntersRounds.IsSlasher == hunts && avatar.inventory.DrawnGun().has_value() == hunts &&
           avatar.huntersRounds.LightForNormalMode->IsActive() != hunts;
  });
}

/// Shows the first player an opponent, for the picture.
void FaceOff(const Playtest& playtest, Hunt& hunt, std::string_view stage) {
  // The opponent is put 14 units along and 5 across in the viewer's own axes, so he is in the
  // picture whichever way the viewer faces. His old place is kept and given back, because the
  // match goes on afterwards. Each Run(1) lets a move reach the other client.
  ScriptedPlayer &viewer = *hunt.players[0], &other = *hunt.players[1];
  const Vec3 home = other.Position();
  other.Place(viewer.Position() + viewer.Avatar().Self().Rotation() * Vec3(5, 0, 14),
              viewer.Position() + Vec3(30, 0, 0));
  hunt.rig.Run(1);
  playtest.Stage(hunt.rig, stage);
  other.Place(home);
  hunt.rig.Run(1);
}

// Teams are numbered 1 and 2, so 3 - winner is the loser: for winner 2 it gives 1. The map must
// hold an entry for each player still in the hunt; an extra one for a player who left does no
// harm. A winner who came with 100 coins must now have 150 to 179, a loser 120 to 144.
void RequireEnd(Hunt& hunt, int winner, int loserRounds, const std::map<ScriptedPlayer*, int>& coinsBefore) {
  hunt.AwaitAll("the results", 30, [](ScriptedPlayer& player) { return player.CanPress("PlayAgain"); });
  for (ScriptedPlayer* player : hunt.players) {
    const HuntersRounds& rounds = player->Avatar().huntersRounds;
    const bool won = player->Avatar().squad.TagNumber == winner;
    const int coins = profile::Coins(player->client.prefs) - coinsBefore.at(player);
    hunt.rig.Require(rounds.WinsOf(winner) == 2 && rounds.WinsOf(3 - winner) == loserRounds,
                     "the same score everywhere");
    hunt.rig.Require(player->Sees(won ? "Zandrift!" : "Your Team Lose!"), "the verdict");
    hunt.rig.Require(won ? coins >= 50 && coins <= 79 : coins >= 20 && coins <= 44, "the right coins");
  }
}

std::map<ScriptedPlayer*, int> CoinsOf(const Hunt& hunt) {
  std::map<ScriptedPlayer*, int> coins;
  for (ScriptedPlayer* player : hunt.players) coins[player] = profile::Coins(player->client.prefs);
  return coins;
}

/// Team 1 wins twice on the map that the vote picks. One player's client forges a stack of votes for the other map
/// first: he still has one vote, and the others carry it.
void PlayTwoNil(const Playtest& playtest, Hunt& hunt) {
  const auto coins = CoinsOf(hunt);
  hunt.Enter([](Rig& rig, ScriptedPlayer& player) { PressStart(rig, player, "VorezodUred"); });
  // With three players this sends six forged votes against three honest presses of "Map2", so a
  // plain count of calls would pick the wrong map.
  for (int forged = 0; forged < 2 * std::ssize(hunt.players); ++forged)
    hunt.players[0]->Avatar().View().Send(calls::LikeMap1, To::All, true);
  for (ScriptedPlayer* player : hunt.players) Press(hunt.rig, *player, "Map2");
  hunt.rig.Require(!hunt.players[0]->Sees("VS"), "the vote in the introduction's place");
  hunt.rig.Run(1);
  playtest.Stage(hunt.rig, "the vote");
  hunt.AwaitRound(1);
  // The two maps are told apart by where the players stand: beyond x = 300 here, below 100 in the
  // second match.
  hunt.rig.Require(hunt.players[0]->Position().x > 300, "the second map");
  const double began = hunt.rig.Now();
  RequireRoles(hunt, 1);
  FaceOff(playtest, hunt, "a hunter's view");
  // The time is measured from the start of the round, because the role check and the picture have
  // used some of it. If they took 3 seconds, this runs 54. The roles must still hold at 57 seconds
  // and be swapped soon after 61.
  hunt.rig.Run(began + 57 - hunt.rig.Now());
  RequireRoles(hunt, 1);
  hunt.rig.Run(4);
  RequireRoles(hunt, 2);
  FaceOff(playtest, hunt, "the view of the hunted");
  hunt.WinRound(1);
  AwaitText(hunt.rig, *hunt.players[0], "YOUR TEAM WINS");
  playtest.Stage(hunt.rig, "a round won");
  hunt.AwaitRound(2);
  RequireRoles(hunt, 2);
  hunt.WinRound(1);
  RequireEnd(hunt, 1, 0, coins);
  playtest.Stage(hunt.rig, "the end table");
}

/// In a new room and with no vote, the first round is decided within its first seconds, and the master leaves in the
/// last.
void PlayTwoOne(const Playtest& playtest, Hunt& hunt) {
  const auto coins = CoinsOf(hunt);
  hunt.Enter([](Rig& rig, ScriptedPlayer& player) {
    // Waiting for the scene in between proves that the player has left the old match before the
    // hunt goes on.
    Press(rig, player, "PlayAgain");
    rig.Await(
        "the scene between matches", [&] { return player.client.scene.Index() == scenes::kBackToHunters; }, 10);
  });
  hunt.AwaitRound(1);
  hunt.rig.Require(hunt.players[0]->Position().x < 100, "the first map");
  hunt.WinRound(1);
  hunt.AwaitRound(2);
  hunt.WinRound(2);
  hunt.AwaitRound(3);
  hunt.rig.Drop(hunt.players[0]->client);
  // The drop comes first, since the client is reached through this entry. If the entry stayed,
  // RequireEnd would wait for an end table on a client that is gone.
  hunt.players.erase(hunt.players.begin());
  hunt.WinRound(2);
  RequireEnd(hunt, 2, 1, coins);
  for (ScriptedPlayer* player : hunt.players) Press(hunt.rig, *player, "Buttonilobby");
  for (ScriptedPlayer* player : hunt.players) AwaitHome(hunt.rig, *player);
  playtest.Stage(hunt.rig, "home");
}

void PlayHunters(const Playtest& playtest) {
  Rig rig(GameCatalog(), playtest.rigOptions);
  rig.Require(
      playtest.clients >= 3 && playtest.clients <= Launcher::kVorezodUred.maxPlayers,
      fmt::format("the scenario needs three clients, and a room takes at most {}", Launcher::kVorezodUred.maxPlayers));
  Hunt hunt(rig, playtest.clients);
  PlayTwoNil(playtest, hunt);
  PlayTwoOne(playtest, hunt);
}

const Scenario kHunters{"hunters", "Two matches of Vorezod Ured, from the vote to the coins", 4, PlayHunters};

}  // namespace
}  // namespace zd
