#pragma once

#include "platform/ads/Advert.h"
#include "platform/scene/System.h"

namespace zd {

/// The advert service. It asks no server: its adverts are placeholders.
class Ads final : public System {
 public:
  explicit Ads(Client& client)
      : interstitial(client, Advert::Kind::Interstitial), rewardedVideo(client, Advert::Kind::RewardedVideo) {}

  void Initialize(std::string appIdentifier) { appIdentifier_ = std::move(appIdentifier); }
  void Run(Phase phase) override;

  Advert interstitial;
  Advert rewardedVideo;
  bool available = true;  ///< While false, every load fails.
  int loadsRequested = 0;

 private:
  friend class Advert;

  std::string appIdentifier_;
};

}  // namespace zd
