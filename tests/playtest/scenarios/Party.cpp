/*
 * Five players with fixed parts chat, become friends and fill a party of four, which is then
 * thinned to two and plays a match as one squad. The players are addressed by their index in one
 * shared vector, so the order of the names in PlayParty decides who does what: 0 leads, 1 stays to
 * the end, 2 and 3 come and go, and 4 is refused. Each stage relies on the chat lines, friendships
 * and party that the stage before left behind.
 */
#include "harness/Party.h"

#include "common/Keys.h"
#include "content/scenes/GameCatalog.h"
#include "platform/text/Arabic.h"
#include "platform/text/Markup.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"
#include "playtest/Scenario.h"

namespace zd {
namespace {

constexpr const char* kArabicName = "سلمى";

// Puts an expected text through the same steps as a displayed one, so that Arabic is compared as
// it appears on the screen and not as it was typed.
std::string Shown(std::string_view text) { return PlainText(DisplayText(text)); }

void Say(Rig& rig, ScriptedPlayer& player, const char* message) {
  Press(rig, player, "OpenChat");
  Press(rig, player, "InputMessege");
  player.Type(message);
  Press(rig, player, "SendMessege");
  // Gives the message time to go out before the chat is closed.
  rig.Run(2);
  Press(rig, player, "Close");
}

/// Taps a chat line and chooses an action for its sender.
void FromChat(Rig& rig, ScriptedPlayer& player, std::string_view line, const char* action) {
  // The line may be just a part of what the chat shows: "Ann:who" finds "Ann:who wants to play?".
  // The popup must be gone before "Close" is pressed for the chat itself.
  Press(rig, player, "OpenChat");
  AwaitText(rig, player, line);
  player.TapText(line);
  Press(rig, player, action);
  rig.Await(
      "the popup to close", [&] { return !player.client.scene.Find("PlayerPopup(Clone)"); }, 10);
  Press(rig, player, "Close");
}

void MakeFriends(const Playtest& playtest, Rig& rig, const std::vector<ScriptedPlayer*>& players) {
  ScriptedPlayer& ann = *players[0];
  Say(rig, ann, "Who Wants To Play?");
  Say(rig, *players[1], "مرحبا يا أصدقاء");
  Say(rig, *players[2], "<color=#FF0000>me</color>");
  Press(rig, ann, "OpenChat");
  AwaitText(rig, ann, Shown(std::string(kArabicName) + ":مرحبا يا أصدقاء"));
  // The tags must appear as plain characters, so a player cannot colour the chat. The expected
  // lines are in lower case although the messages were typed with capitals.
  AwaitText(rig, ann, "Cyd:<color=#ff0000>me</color>");
  playtest.Stage(rig, "chat");
  Press(rig, ann, "Close");

  FromChat(rig, *players[1], "Ann:who wants to play?", "AddFriendOb");
  // With the request sent from the chat by player 1, Ann now has three: from players 1, 2 and 4.
  // Dov, player 3, stays a stranger.
  for (const int asker : {2, 4}) AddByName(rig, *players[asker], "Ann");
  for (const char* control : {"OpenFriends", "ShowRequests"}) Press(rig, ann, control);
  AwaitText(rig, ann, "Eve");
  // One request is accepted at a time, and both numbers in the title must rise with it: (1/1),
  // (2/2), (3/3).
  for (int friends = 1; friends <= 3; ++friends) {
    PressRow(rig, ann, "ButtonAccept", [&] { return ann.Sees(fmt::format("FRIENDS ({0}/{0})", friends)); });
  }
  Press(rig, ann, "ShowFriends");
  playtest.Stage(rig, "friends");
  Press(rig, ann, "Close");

  // The web server is away for 20 seconds. The party is formed after this, so the clients have to
  // recover by themselves.
  rig.Web().Stop();
  rig.Run(20);
  rig.Web().Restart();
}

void FillParty(const Playtest& playtest, Rig& rig, const std::vector<ScriptedPlayer*>& players) {
  ScriptedPlayer &ann = *players[0], &eve = *players[4];
  JoinFriend(rig, ann, *players[1]);
  // Ann and her friend make two, and these two bring the party to four. Dov is no friend of hers,
  // so asking from the chat has to work for strangers too.
  for (const int member : {2, 3}) {
    FromChat(rig, *players[member], "Ann:who", "JoinLobbyOb");
    Admit(rig, ann, *players[member]);
  }
  AwaitPartySize(rig, ann, 4);
  playtest.Stage(rig, "a full party");

  FromChat(rig, eve, "Ann:who", "JoinLobbyOb");
  // Here success means that nothing happens: the wait runs its full 20 seconds, and an offer to
  // Ann or a "READY" for Eve fails it.
  rig.Require(!rig.RunUntil([&] { return ann.CanPress("AcceptReq") || eve.Sees("READY"); }, 20),
              "the fifth to be refused");
  Press(rig, eve, "OpenFriends");
  PressRow(rig, eve, "MoreOption", [&] { return eve.CanPress("BlockFriend"); });
  Press(rig, eve, "BlockFriend");
  AwaitText(rig, eve, "FRIENDS (0/0)");
}

void ThinOut(Rig& rig, const std::vector<ScriptedPlayer*>& players) {
  // Covers both ways out: Ann puts the fourth player out, and the third leaves through his own
  // slot. Slots count from 1, so slot 4 is players[3].
  for (const char* control : {"TouchPlayer4", "KickPlayerob"}) Press(rig, *players[0], control);
  for (const char* control : {"TouchPlayer3", "ExitFromLobbyFriend"}) Press(rig, *players[2], control);
  rig.Await(
      "both to lead a party of their own", [&] { return players[2]->CanPress("Solo") && players[3]->CanPress("Solo"); },
      30);
  AwaitPartySize(rig, *players[0], 2);
}

void PlayParty(const Playtest& playtest) {
  Rig rig(GameCatalog(), playtest.rigOptions);
  std::vector<ScriptedPlayer*> players;
  for (const char* name : {"Ann", kArabicName, "Cyd", "Dov", "Eve"}) {
    // Taken before the push, so the outfits are 0, 6, 12, 18 and 24. The client's prefs and the
    // web server are given the same number.
    const int outfit = players.size() * 6;
    players.push_back(&EnterLobby(rig, name, [&](Client& client) { client.prefs.Set(keys::PlayerCharacter, outfit); }));
    rig.Web().Ask(fmt::format("{}?me={}&num={}", web::kChangeClothes, web::PercentEncode(name), outfit));
  }
  rig.Run(6);
  MakeFriends(playtest, rig, players);
  FillParty(playtest, rig, players);
  ThinOut(rig, players);

  ScriptedPlayer &ann = *players[0], &salma = *players[1];
  PressStart(rig, ann);
  const auto seesSquad = [](ScriptedPlayer& player) {
    return player.HasAvatar() && player.Avatar().CenterAllPlayer->SeeMyTeam(tags::kParty) == 2;
  };
  rig.Await(
      "the member to follow into the leader's squad", [&] { return seesSquad(ann) && seesSquad(salma); }, 40);
  playtest.Stage(rig, "one squad");
  rig.Await(
      "the end of the match", [&] { return ann.Avatar().results.IsGameEnd && salma.Avatar().results.IsGameEnd; }, 1200);
  rig.Run(8);  // The lobby button counts down first.
  for (ScriptedPlayer* player : {&ann, &salma}) Press(rig, *player, "LobbyButton");
  AwaitText(rig, salma, "READY");
  AwaitPartySize(rig, ann, 2);
  Press(rig, ann, "OpenFriends");
  // Ann had three friends; Eve's block has taken one away, and it must still count after the
  // match.
  AwaitText(rig, ann, "FRIENDS (2/2)");
  playtest.Stage(rig, "a party again");
}

const Scenario kParty{"party", "Five players chat, make friends and form a party, which plays a match as one squad", 5,
                      PlayParty, Scenario::Cast::Fixed};

}  // namespace
}  // namespace zd
