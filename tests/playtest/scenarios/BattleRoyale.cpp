/*
 * Plays a solo battle royale from the waiting area to the results, checks what it leaves in each
 * player's preferences and on the web server, and then boards the plane for a second match.
 * PlayBattleRoyale drives one Royale on one Rig; PlayDrop takes it as far as the zone warning,
 * with the first player's screen and state deciding when each stage is reached. The records are
 * checked before anyone goes back to the lobby.
 */
#include "common/Profile.h"
#include "common/WebReply.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Home.h"
#include "harness/Royale.h"
#include "match/zone/ManaBlue.h"
#include "player/PlayerSettingScriptNow.h"
#include "playtest/Scenario.h"

namespace zd {
namespace {

using Entrant = Royale::Entrant;

/// The first player's way from the waiting area to the ground.
void PlayDrop(const Playtest& test, Rig& rig, Royale& match) {
  ScriptedPlayer& first = *match.entrants[0].player;
  // The condition ignores which entrant it is asked about, so the whole match waits for the first
  // player alone. The linger comes before the report, so a saved picture shows the stage well
  // under way and not its first frame.
  const auto until = [&](std::string_view stage, const std::function<bool()>& condition, double linger) {
    match.PlayUntil(
        stage, [&](const Entrant&) { return condition(); }, 60);
    match.Play(linger);
    test.Stage(rig, stage);
  };
  const Drop& drop = first.Avatar().drop;
  until(
      "counting", [&] { return first.Sees("MATCH STARTS IN"); }, 4);
  match.PlayUntilAboard();
  rig.Require(!first.client.Get<Network>().Room()->open, "the room is closed to latecomers");
  until(
      "aboard", [&] { return first.CanPress("JumpButton"); }, 3);
  until(
      "falling", [&] { return drop.IjumpedAndImInAir; }, 5);
  until(
      "gliding", [&] { return drop.ImInGlider; }, 6);
  until(
      "landed", [&] { return drop.StopSendYourClother; }, 2);
  rig.Require(!first.client.scene.Find("Bystander(Clone)"), "the waiting area's crowd is gone");
  until(
      "zone warning", [&] { return first.Sees("RESTRICTING"); }, 1);
}

// Compares one player's preferences with his result, so it can run only once the results are in.
// The starting values are constants, which means that it holds for a player's first match and not
// for a later one.
void RequireRecords(Rig& rig, const Entrant& entrant) {
  const Prefs& prefs = entrant.player->client.prefs;
  const Royale::Result& result = *entrant.result;
  const int points = prefs.Get(keys::PointsPlayer), coins = profile::Coins(prefs);
  rig.Require(coins == profile::kStartingCoins + result.score, "the score is paid in coins");
  // Wins and losses are compared with a truth value, so they must be exactly 1 and 0 for a winner
  // and 0 and 1 for a loser; a match counted twice fails.
  rig.Require(prefs.Get(keys::PlayerWins) == result.won && prefs.Get(keys::PlayerLosses) == !result.won &&
                  prefs.Get(keys::MatchCounts) == profile::kStartingMatchCount + 1,
              "the match is counted once");
  // A winner with 200 points and a score of 120 just passes, and so does a loser with 100 points
  // and a score of 89.
  rig.Require(result.won ? points >= 200 && result.score >= 120 : points >= 100 && result.score < 90,
              "score and points suit the result");
  // The text carries the totals as they stand after the match, with %22 as the URL escape for a
  // quotation mark. A report sent too early would hold other numbers, and one sent twice would be
  // counted as 2.
  const std::string record = fmt::format("name=%22{}%22&gender=%22Male%22&points={}&killed={}&matchcounts=3&",
                                         profile::Name(prefs), points, entrant.player->Avatar().results.numberKiller);
  rig.Require(rig.Web().TimesAsked(record) == 1, "the server is told the totals once");
}

void RequireLeaderboard(Rig& rig, const Royale& match) {
  int most = 0;
  for (const Entrant& each : match.entrants) most = std::max(most, each.player->client.prefs.Get(keys::PointsPlayer));
  const WebReply top(rig.Web().Ask(web::kTop5Points));
  rig.Require(top.Slots(1)[0] == std::to_string(most), "the server's table is led by the best player");
}

void PlayBattleRoyale(const Playtest& test) {
  Rig rig(GameCatalog(), test.rigOptions);
  Royale match(rig, test.clients, "Solo", test.rigOptions.seed);
  match.entrants[0].seeksZone = true;
  ScriptedPlayer& first = *match.entrants[0].player;
  match.CallBots();
  match.Enter();
  PlayDrop(test, rig, match);
  match.PlayUntilLanded();

  // The waits add up: the stages come 65, 105 and 605 seconds after the landing, and the zone is
  // compared at each before the picture is taken.
  for (const auto& [hour, seconds] : {std::pair("dusk", 65), std::pair("night", 40), std::pair("small zone", 500)}) {
    match.Play(seconds);
    match.RequireOneZone();
    test.Stage(rig, hour);
  }
  Press(rig, first, "MiniMapFrame");
  test.Stage(rig, "big map");
  Press(rig, first, "CloseMap");

  match.PlayUntilResults();
  match.Play(4);
  test.Stage(rig, "results");
  match.RequireFairResults();
  rig.Require(first.Avatar().results.numberKiller > 0, "the winner has killed bots on his way");
  for (const Entrant& entrant : match.entrants) RequireRecords(rig, entrant);
  RequireLeaderboard(rig, match);

  match.Play(3);
  // Everyone presses before anyone is awaited, so the players go home side by side and not one
  // after another.
  for (const Entrant& entrant : match.entrants) Press(rig, *entrant.player, "LobbyButton");
  for (const Entrant& entrant : match.entrants) AwaitHome(rig, *entrant.player);
  test.Stage(rig, "back in the lobby");
  match.Enter();
  match.PlayUntilAboard();
  test.Stage(rig, "second match");
}

const Scenario kBattleRoyale{
    "battle-royale", "A whole solo match with bots and the real zone, and the start of a second", 4, PlayBattleRoyale};

}  // namespace

}  // namespace zd
