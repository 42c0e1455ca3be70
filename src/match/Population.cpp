/*
 * Keeps the number of simulated players, which Alive adds to the registry's count. Timers drive
 * it: it climbs every 4 s while the room waits, Board fixes it once, and after the state script
 * reports the start it falls one at a time. Another timer puts made-up kills in the feed.
 */
#include "match/Population.h"

#include "match/StateControlScript.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"
#include "world/NameScript.h"

namespace zd {
namespace {

constexpr int kMostWaiting = 75;
constexpr int kBoarding = 76;
constexpr float kSecondsPerLoss = 8.6f;
/// With this few left, the kill feed shows only what really happens.
constexpr int kQuietFrom = 5;

}  // namespace

void Population::SetUp() {
  Random& random = avatar.GetClient().random;
  FaIntPlay = avatar.Net().IsMasterClient() ? random.Int(1, 4) : random.Int(22, 31);
  avatar.timers.Every(0, 4, "Every4SecTwo", [this] { Every4SecTwo(); });
  avatar.timers.Every(0, 20, "Every30Sec", [this] { Every30Sec(); });
}

void Population::Board() {
  avatar.timers.Cancel("Every4SecTwo");
  // Whatever the count had climbed to is replaced: with AIPlaInt at 6, 70 simulated players board.
  FaIntPlay = kBoarding - AIPlaInt;
  avatar.timers.Every(0, 1, "CheckValueNagesFromSCS", [this] { CheckValueNagesFromSCS(); });
}

int Population::Alive() const { return avatar.CenterAllPlayer->GetAllPlayer() + FaIntPlay; }

void Population::Every4SecTwo() {
  FaIntPlay = FaIntPlay >= kMostWaiting ? kMostWaiting : FaIntPlay + avatar.GetClient().random.Int(1, 7);
}

void Population::CheckValueNagesFromSCS() {
  if (!avatar.SCS->IsStartNagesPlayers) return;
  avatar.timers.Cancel("CheckValueNagesFromSCS");
  // At 8.6 s a loss, 70 players last about ten minutes. The timer goes on after that, so the count
  // is held at 0.
  avatar.timers.Every(0, kSecondsPerLoss, "Every8SecTwo", [this] { FaIntPlay = std::max(FaIntPlay - 1, 0); });
  avatar.SCS->StartChangeSkybox();
}

void Population::Every30Sec() {
  const auto* pool = avatar.GetScene().FindFirst<NameScript>();
  if (!pool || !avatar.drop.StopSendYourClother || FaIntPlay <= kQuietFrom) return;
  std::vector<std::string_view> names(pool->FetchNames.begin(), pool->FetchNames.end());
  // Blank names are dropped before the draw; with none left there is nobody to show.
  std::erase(names, "");
  if (names.empty()) return;
  Random& random = avatar.GetClient().random;
  const std::string_view killer = random.Pick(names), target = random.Pick(names);
  avatar.SCS->OneKillOne(killer, target, random.Chance(0.5f));
}

}  // namespace zd
