#include "platform/ads/Ads.h"

#include "platform/ads/AdvertScreen.h"
#include "platform/scene/Client.h"

namespace zd {

void Ads::Run(Phase phase) {
  if (phase != Phase::Receive) return;
  interstitial.Deliver();
  rewardedVideo.Deliver();
}

void Advert::Listen(Component& owner, AdvertEvents events) {
  owner_ = owner;
  events_ = std::move(events);
}

void Advert::Load(const std::string& unit) {
  Ads& service = client_.Get<Ads>();
  ++service.loadsRequested;
  const bool served = service.available && !service.appIdentifier_.empty() && !unit.empty();
  Queue(served ? &AdvertEvents::loaded : &AdvertEvents::failedToLoad);
}

void Advert::Show() {
  if (!std::exchange(loaded_, false)) return;
  client_.scene.Create("Advert").Add<AdvertScreen>(*this);
  Queue(&AdvertEvents::opening);
  if (kind_ == Kind::RewardedVideo) Queue(&AdvertEvents::started);
}

void Advert::Destroy() {
  owner_ = nullptr;
  queued_.clear();
  loaded_ = false;
}

void Advert::Deliver() {
  for (const Event event : std::exchange(queued_, {})) {
    if (event == &AdvertEvents::loaded) loaded_ = true;
    // A copy: the handler may listen anew.
    if (const auto handler = events_.*event; handler && owner_) handler();
  }
}

}  // namespace zd
