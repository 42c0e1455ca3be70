#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// Whether the server's configuration names an advert account.
bool AdvertsAreOn(const Client& client);

/// Loads and shows the video that pays 50 coins. Both kinds listen to the one video of the service, and whichever hears
/// a reward first pays it.
class RewardedVideo : public Component {
 public:
  static constexpr int kReward = 50;

 protected:
  explicit RewardedVideo(int reloads) : reloadsLeft_(reloads) {}

  void SetUp(std::function<void()> leftApplication = {});
  bool IsReady() const;
  void ShowIfReady();

 private:
  void Load();

  int reloadsLeft_;
  bool setUp_ = false;
};

/// The video that the avatar's results panels offer, through `AdsVexolInPlayer`.
class adsVexolVideo final : public RewardedVideo {
 public:
  adsVexolVideo() : RewardedVideo(11) {}

  void GoRunVideoAd() { SetUp(); }
  bool IsVideoAdReady() const { return IsReady(); }
  void ShowVideoAdNoww() { ShowIfReady(); }
};

/// The video that the match's manager and the end-of-match panel offer. Every match scene has one.
class VideoAdsScript final : public RewardedVideo {
 public:
  VideoAdsScript() : RewardedVideo(8) {}

  void StartGetVideosAda();
  bool IsVideoReady() const { return IsReady(); }
  void RunVideoAd() { ShowIfReady(); }
};

}  // namespace zd
