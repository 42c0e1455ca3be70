/*
 * Arms this exit for another room and flags the match's manager, if present.
 */
#include "match/hunters/ForExitorPlayAgain.h"

#include "match/ManagGame.h"

namespace zd {

void ForExitorPlayAgain::PlayAgain() {
  ChooseToPlayAgain();
  if (ManagGame* manager = ManagGame::Instance(GetScene())) manager->IsPlayAgainHuntersMode = true;
}

}  // namespace zd
