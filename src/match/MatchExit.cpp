/*
 * Decides which scene follows a match and drives the rewarded video button. HeadForAnotherRoom
 * only sets a flag and shows the loading object; OnLeftRoom acts on that flag later.
 */
#include "match/MatchExit.h"

#include "common/Keys.h"
#include "common/Scenes.h"
#include "frontend/ads/RewardedVideo.h"
#include "world/Showing.h"

namespace zd {

void MatchExit::OnLeftRoom() {
  GetClient().LoadScene(IsPlayAgainHuntersMode ? scenes::kBackToHunters : scenes::kLobby);
}

bool MatchExit::HeadForAnotherRoom() {
  // The exchange sets the flag and returns its old value, so a repeated press stops here.
  if (std::exchange(IsPlayAgainHuntersMode, true)) return false;
  SetActive(LoadingPlatAgainOb, true);
  return true;
}

bool MatchExit::ChooseToPlayAgain() {
  if (!HeadForAnotherRoom()) return false;
  GetClient().prefs.Delete(keys::IwantJoinCustumRoom);
  GetClient().prefs.Delete(keys::IwantCreateCustumRoom);
  return true;
}

void MatchExit::CheckVideoLoaded() { SetActive(ButtonsFAd, VideoAdOb->IsVideoReady()); }

void MatchExit::RunVideo() {
  VideoAdOb->RunVideoAd();
  SetActive(ButtonsFAd, false);
}

}  // namespace zd
