#include "match/MatchExit.h"

#include "common/Keys.h"
#include "common/Scenes.h"
#include "frontend/ads/RewardedVideo.h"
#include "world/Showing.h"

namespace zd {

void MatchExit::OnLeftRoom() {
  GetClient().LoadScene(IsPlayAgainHuntersMode ? scenes::kBackToHunters : scenes::kLobby);
}

bool MatchExit::ChooseToPlayAgain() {
  if (std::exchange(IsPlayAgainHuntersMode, true)) return false;
  GetClient().prefs.Delete(keys::IwantJoinCustumRoom);
  GetClient().prefs.Delete(keys::IwantCreateCustumRoom);
  SetActive(LoadingPlatAgainOb, true);
  return true;
}

void MatchExit::OfferVideo() {
  timers.Every(0, 1, "CheckVideoLoaded", [this] { CheckVideoLoaded(); });
}

void MatchExit::CheckVideoLoaded() { SetActive(ButtonsFAd, VideoAdOb->IsVideoReady()); }

void MatchExit::RunVideo() {
  VideoAdOb->RunVideoAd();
  SetActive(ButtonsFAd, false);
}

}  // namespace zd
