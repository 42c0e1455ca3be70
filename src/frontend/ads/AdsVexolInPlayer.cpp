/*
 * Runs the interstitial shown on leaving a match and passes calls for the rewarded video to the
 * adsVexolVideo beside it. StartGetAdBiniiii loads the interstitial, and its arrival starts the
 * video's loading. The ways out meet in Golobby, which leaves the match at most once.
 */
#include "frontend/ads/AdsVexolInPlayer.h"

#include "common/Keys.h"
#include "frontend/ads/RewardedVideo.h"
#include "platform/ads/Ads.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr int kMostReloads = 9;

}  // namespace

AdsVexolInPlayer* AdsVexolInPlayer::Of(const Scene& scene) {
  const Object* object = scene.Find("AdsObject");
  return object ? object->Find<AdsVexolInPlayer>() : nullptr;
}

void AdsVexolInPlayer::StartGetAdBiniiii() {
  IsAd = AdvertsAreOn(GetClient());
  if (!IsAd) return;
  GetClient().Get<Ads>().Initialize(GetClient().prefs.Get(keys::ADvideoEsmID));
  Startnow();
}

void AdsVexolInPlayer::Startnow() {
  Advert& interstitial = GetClient().Get<Ads>().interstitial;
  interstitial.Destroy();
  const auto reload = [this] {
    // The count goes up with each failure and is not reset, so one first try and nine more are
    // made.
    if (HowMatchFailed++ < kMostReloads) Startnow();
  };
  interstitial.Listen(*this, {.loaded = [this] { Self().Get<adsVexolVideo>().GoRunVideoAd(); },
                              .failedToLoad = reload,
                              .closed = [this] { Golobby(); },
                              .leftApplication = [this] { Golobby(); }});
  interstitial.Load(GetClient().prefs.Get(keys::ADbiniEsm));
}

void AdsVexolInPlayer::ShowAdbiniNow() {
  Advert& interstitial = GetClient().Get<Ads>().interstitial;
  // Without set-up IsAd is still false, so this goes straight to the lobby.
  IsAd&& interstitial.IsLoaded() ? interstitial.Show() : Golobby();
}

void AdsVexolInPlayer::Golobby() {
  // Closing the advert and leaving the app may both be reported, and only the first gets through.
  // leaveMatch is tested first, so a call before it is set does not use up that one chance.
  if (leaveMatch && !std::exchange(left_, true)) leaveMatch();
}

bool AdsVexolInPlayer::IsVideoReady() const { return Self().Get<adsVexolVideo>().IsVideoAdReady(); }

void AdsVexolInPlayer::ShowVideoAdNow() { Self().Get<adsVexolVideo>().ShowVideoAdNoww(); }

}  // namespace zd
