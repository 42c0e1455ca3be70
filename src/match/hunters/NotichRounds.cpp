/*
 * Shows the banners between rounds and the table at the end, using named timers to move from the
 * last result to the next round.
 */
#include "match/hunters/NotichRounds.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/Label.h"
#include "world/Showing.h"

namespace zd {

// With no previous result the round's banner shows at once, for 2.5 seconds. Otherwise the result
// stands for 3.5 seconds and the banner for another 3.5. The result names the round just played:
// ShowRound(2, Win) writes "Round 1".
void NotichRounds::ShowRound(int round, Result previous) {
  HideNotich();
  if (previous == Result::None) return GoNextRound(round, 2.5f);
  WinOrLoseFX->Play();
  (previous == Result::Win ? Win : Lose)->SetActive(true);
  (previous == Result::Win ? WinRound : LoseRound)->text = fmt::format("Round {}", round - 1);
  timers.After(3.5f, "GoNextRound", [this, round] { GoNextRound(round, 3.5f); });
}

void NotichRounds::GoNextRound(int round, float seconds) {
  Win->SetActive(false);
  Lose->SetActive(false);
  NewRoundFX->Play();
  // There is no banner for a round outside 1 to 3.
  if (round >= 1 && round <= std::ssize(roundBanners)) roundBanners[round - 1]->SetActive(true);
  timers.After(seconds, "HideNotich", [this] { HideNotich(); });
}

void NotichRounds::HideNotich() { SetAllActive(roundBanners, false); }

void NotichRounds::EndMatch(int WhoWin, int MyTeam, int ResultTeam1, int ResultTeam2) {
  EndTable->SetActive(true);
  WinOrLoseFX->Play();
  WinOrLoseText->text = WhoWin == MyTeam ? "Zandrift!" : "Your Team Lose!";
  // The player's own side comes first: for team 2, results of 1 and 2 show as 2 for his team and 1
  // for the enemies.
  ResultMyTeam->text = std::to_string(MyTeam == 1 ? ResultTeam1 : ResultTeam2);
  ResultEnimies->text = std::to_string(MyTeam == 1 ? ResultTeam2 : ResultTeam1);
}

}  // namespace zd
