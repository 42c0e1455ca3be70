/*
 * Takes two new players through sign-up, friendship, a battle royale, the shop and a match of
 * Vorezod Ured, all on one rig. The steps must run in the order that PlayJourney gives them, for
 * each builds on what the last one left: the party enters both modes together, and the outfit
 * bought in the shop is looked for in the last match. Coins are read from each client's prefs and
 * compared before and after. Ann starts both matches, and Bea has to follow her.
 */
#include "common/Profile.h"
#include "common/Scenes.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Hunt.h"
#include "harness/Party.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/presentation/Mannequin.h"
#include "playtest/Scenario.h"

namespace zd {
namespace {

constexpr int kSkin = 2, kSkinPrice = 700;

/// Two strangers' first evening, on a server with its default settings.
class Journey {
 public:
  explicit Journey(const Playtest& test)
      : test_(test), rig_(GameCatalog(), test.rigOptions), ann_(SignUp("Ann")), bea_(SignUp("Bea")) {}

  void FormParty() {
    rig_.Run(6);  // The friends service starts a moment after the home screen.
    AddByName(rig_, bea_, "Ann");
    for (const char* control : {"OpenFriends", "ShowRequests"}) Press(rig_, ann_, control);
    PressRow(rig_, ann_, "ButtonAccept", [&] { return ann_.Sees("FRIENDS (1/1)"); });
    Press(rig_, ann_, "Close");
    JoinFriend(rig_, ann_, bea_);
    AwaitPartySize(rig_, ann_, 2);
    test_.Stage(rig_, "a party");
  }

  void PlayBattleRoyale() {
    PressStart(rig_, ann_);
    AwaitBoth("one squad", 60, [](ScriptedPlayer& player) {
      return player.HasAvatar() && player.Avatar().CenterAllPlayer->SeeMyTeam(tags::kParty) == 2;
    });
    AwaitBoth("the aeroplane", 90, [](ScriptedPlayer& player) { return player.CanPress("JumpButton"); });
    test_.Stage(rig_, "aboard");
    AwaitBoth("the ground", 120, [](ScriptedPlayer& player) { return player.Avatar().drop.StopSendYourClother; });
    // Stage direction: in the middle of the zone they last until the bots come.
    for (ScriptedPlayer* player : {&ann_, &bea_}) player->Place(Vec3(1640, 70, player == &ann_ ? 300 : 310));
    AwaitBoth("a bot", 120, [](ScriptedPlayer& player) { return player.client.scene.FindWithTag(tags::kBot); });
    test_.Stage(rig_, "bots");
    AwaitBoth("the results", 1200, [](ScriptedPlayer& player) { return player.Avatar().results.IsGameEnd; });
    rig_.Run(1);
    test_.Stage(rig_, "results");
    for (ScriptedPlayer* player : {&ann_, &bea_}) {
      // The sum is taken before going home, while the avatar with the score is still there. It
      // must exceed the starting coins: with a score of 0, an unpaid balance would show the same
      // number and pass.
      const int due = profile::kStartingCoins + player->Avatar().results.myScoreeer;
      GoHome(rig_, *player);
      rig_.Require(due > profile::kStartingCoins && player->Sees(std::to_string(due)), "the score, paid in coins");
    }
    AwaitPartySize(rig_, ann_, 2);
  }

  void Shop() {
    // Read before the 700 coins are added, so that one purchase leads back to exactly this number.
    // With 130 earned, the balance goes to 830 and back to 130. The second press of "BuyOrUse"
    // must not charge again.
    const int earned = Coins(ann_);
    profile::AddCoins(ann_.client.prefs, kSkinPrice);  // Stage direction: one match does not pay for an outfit.
    for (const char* control : {"Skins", "NextSkin", "BuyOrUse"}) Press(rig_, ann_, control);
    test_.Stage(rig_, "the shop");
    Press(rig_, ann_, "BuyOrUse");
    rig_.Require(Coins(ann_) == earned, "the outfit, paid for once");
  }

  void PlayVorezodUred() {
    const int annHad = Coins(ann_), beaHad = Coins(bea_);
    AwaitText(rig_, bea_, "READY");
    PressStart(rig_, ann_, "VorezodUred");
    // This hunt takes over the two players who are already there, so it needs no Enter; the
    // party's own start brings them into the room.
    Hunt hunt{rig_, {&ann_, &bea_}};
    AwaitBoth("the party in one room", 60,
              [](ScriptedPlayer& player) { return player.HasAvatar() && player.Avatar().Net().Players().size() == 2; });
    hunt.AwaitRound(1);
    // Looks at the figure of Ann that Bea's client draws, so the choice made in the shop must have
    // crossed the network.
    rig_.Require(bea_.CopyOf(ann_)->Self().FindInChildren<Mannequin>()->Worn() == kSkin, "the new outfit, seen by Bea");
    test_.Stage(rig_, "in the dark");
    // The game deals out the teams, so Ann's is read and not assumed. Her team wins both rounds,
    // and the verdicts below hold only if Bea was put on the other side.
    const int team = ann_.Avatar().squad.TagNumber;
    hunt.WinRound(team);
    hunt.AwaitRound(2);
    hunt.WinRound(team);
    AwaitBoth("the end table", 30, [](ScriptedPlayer& player) { return player.CanPress("PlayAgain"); });
    rig_.Require(ann_.Sees("Zandrift!") && bea_.Sees("Your Team Lose!"), "the verdict");
    for (ScriptedPlayer* player : {&ann_, &bea_}) GoHome(rig_, *player);
    rig_.Require(Coins(ann_) > annHad && Coins(bea_) > beaHad, "coins for both");
    AwaitPartySize(rig_, ann_, 2);
    test_.Stage(rig_, "home, and still a party");
  }

 private:
  static int Coins(const ScriptedPlayer& player) { return profile::Coins(player.client.prefs); }

  ScriptedPlayer& SignUp(const char* name) {
    ScriptedPlayer& player = PlayerOf(rig_.AddClient());
    player.client.LoadScene(scenes::kStart);
    Press(rig_, player, "Nickname");
    player.Type(name);
    for (const char* control : {"FEMALE", "SIGN UP"}) Press(rig_, player, control);
    AwaitHome(rig_, player);
    test_.Stage(rig_, fmt::format("{} has signed up", name));
    return player;
  }

  // Turns a condition on players into the rig's condition on clients. The rig has just these two
  // clients, so waiting for all of them is waiting for both.
  void AwaitBoth(std::string_view what, double timeoutSeconds, const std::function<bool(ScriptedPlayer&)>& condition) {
    rig_.AwaitAll(
        what, [&](Client& client) { return condition(PlayerOf(client)); }, timeoutSeconds);
  }

  // Members are initialised in the order of their declaration. SignUp uses both the rig and the
  // playtest, so these must stay above the two players.
  const Playtest& test_;
  Rig rig_;
  ScriptedPlayer &ann_, &bea_;
};

void PlayJourney(const Playtest& test) {
  Journey journey(test);
  journey.FormParty();
  journey.PlayBattleRoyale();
  journey.Shop();
  journey.PlayVorezodUred();
}

const Scenario kJourney{"journey", "From empty profiles through a party, both modes and the shop, back to the lobby", 2,
                        PlayJourney, Scenario::Cast::Fixed};

}  // namespace
}  // namespace zd
