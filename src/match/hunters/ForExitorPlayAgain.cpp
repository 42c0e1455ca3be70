#include "match/hunters/ForExitorPlayAgain.h"

#include "match/ManagGame.h"

namespace zd {

void ForExitorPlayAgain::PlayAgain() {
  IsPlayAgainHuntersMode = true;
  if (ManagGame* manager = ManagGame::Instance(GetScene())) manager->IsPlayAgainHuntersMode = true;
  LoadingPlatAgainOb->SetActive(true);
}

void ForExitorPlayAgain::OnLeftRoom() { GetClient().LoadScene(ManagGame::SceneAfterLeaving(IsPlayAgainHuntersMode)); }

}  // namespace zd
