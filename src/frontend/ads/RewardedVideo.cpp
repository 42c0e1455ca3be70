/*
 * Shares the loading, showing and paying of the rewarded video between its two kinds. SetUp must
 * come first: it initialises the service, registers the listeners and starts the first load. Until
 * then IsReady is false and ShowIfReady does nothing.
 */
#include "frontend/ads/RewardedVideo.h"

#include "common/Profile.h"
#include "platform/ads/Ads.h"
#include "platform/scene/Client.h"

namespace zd {

// A missing key reads as "none", so it turns adverts off just as a stored "none" does.
bool AdvertsAreOn(const Client& client) { return client.prefs.Get(keys::ADvideoEsmID, "none") != "none"; }

void RewardedVideo::SetUp(std::function<void()> leftApplication) {
  Ads& ads = GetClient().Get<Ads>();
  ads.Initialize(GetClient().prefs.Get(keys::ADvideoEsmID));
  const auto reload = [this] {
    // The allowance comes from the constructor and is not refilled: 11 reloads for adsVexolVideo,
    // 8 for VideoAdsScript.
    if (reloadsLeft_-- > 0) Load();
  };
  ads.rewardedVideo.Listen(*this, {.failedToLoad = reload,
                                   .rewarded =
                                       [this] {
                                         // Both kinds can hear the same reward, so coins are added
                                         // only if the claim succeeds.
                                         if (GetClient().Get<Ads>().rewardedVideo.ClaimReward())
                                           profile::AddCoins(GetClient().prefs, kReward);
                                       },
                                   .leftApplication = std::move(leftApplication)});
  setUp_ = true;
  Load();
}

void RewardedVideo::Load() { GetClient().Get<Ads>().rewardedVideo.Load(GetClient().prefs.Get(keys::ADvideoEsm)); }

bool RewardedVideo::IsReady() const { return setUp_ && GetClient().Get<Ads>().rewardedVideo.IsLoaded(); }

void RewardedVideo::ShowIfReady() {
  if (IsReady()) GetClient().Get<Ads>().rewardedVideo.Show();
}

void VideoAdsScript::StartGetVideosAda() {
  SetUp([this] { GetClient().log.Info("HandleRewardBasedVideoLeftApplication event received"); });
}

}  // namespace zd
