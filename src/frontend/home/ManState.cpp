/*
 * Fills the player's statistics panel from the stored preferences and swaps it with the home
 * screen. ShowStaticPlayer reads everything anew at each opening, then calls Show, which also
 * plays the click.
 */
#include "frontend/home/ManState.h"

#include "common/Profile.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Client.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Label.h"
#include "world/Showing.h"

namespace zd {
namespace {

struct TeamWorkBand {
  int mostMatches;
  const char* text;
};
// Must stay sorted by mostMatches, because the search below is binary.
constexpr TeamWorkBand kTeamWork[] = {{0, "%-"}, {10, "%52"}, {30, "%65"}, {60, "%75"}, {90, "%85"}, {120, "%92"}};

constexpr int kLowestFirstRank = 20000, kHighestFirstRank = 20089;
constexpr std::int64_t kRanksPerMatch = 10;

}  // namespace

void ManState::ShowStaticPlayer() {
  const Prefs& prefs = GetClient().prefs;
  LevelText->text = std::to_string(profile::Level(prefs));
  KillsText->text = std::to_string(prefs.Get(keys::PlayerKills));
  WinsText->text = std::to_string(prefs.Get(keys::PlayerWins));
  LossesText->text = std::to_string(prefs.Get(keys::PlayerLosses));
  PlayerName->text = DisplayText(profile::Name(prefs));
  IDPlayer->text = "ID: " + prefs.Get(keys::PlayerID);

  const int matches = prefs.Get(keys::MatchCounts);
  MatchCount->text = std::to_string(matches);
  // Ten places better per match: after 50 matches the rank lies between 19500 and 19589. It is
  // drawn again at each opening, so it varies a little.
  Rank->text = std::to_string(GetClient().random.Int(kLowestFirstRank, kHighestFirstRank) - kRanksPerMatch * matches);
  // Finds the first band whose limit is not below the count: 10 matches give "%52", 11 give "%65".
  // Above 120 the label keeps its text.
  const auto band = std::ranges::lower_bound(kTeamWork, matches, {}, &TeamWorkBand::mostMatches);
  if (matches >= 0 && band != std::end(kTeamWork)) TeamWork->text = band->text;
  Show(true);
}

void ManState::playclick() { soureclick->Play(); }

void ManState::Show(bool shown) {
  // The home objects get the opposite state, so one flag moves both ways.
  SetAllActive({{CanvesHome, PlayerHome}}, !shown);
  SetActive(StaticObjects, shown);
  playclick();
}

}  // namespace zd
