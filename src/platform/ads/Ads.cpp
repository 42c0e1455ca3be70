/*
 * Imitates an advert service by queueing events and handing them to listeners in the Receive
 * phase. Load settles at once whether it succeeds, but the advert counts as loaded only on
 * delivery. Show uses that up and opens a screen, which queues the later events itself.
 */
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
  std::erase_if(listeners_,
                [&](const Listener& listener) { return !listener.owner || listener.owner.Get() == &owner; });
  listeners_.push_back({owner, std::move(events)});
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
  listeners_.clear();
  queued_.clear();
  loaded_ = false;
}

void Advert::Deliver() {
  // The queue is emptied first, so an event that a handler queues here waits for a later delivery.
  for (const Event event : std::exchange(queued_, {})) {
    if (event == &AdvertEvents::loaded) loaded_ = true;
    // Set before the handlers run, so that they can already claim the reward.
    if (event == &AdvertEvents::rewarded) rewardUnclaimed_ = true;
    // A copy: a handler may listen anew.
    for (const Listener& listener : std::vector(listeners_)) {
      // An earlier handler may have destroyed this listener's owner.
      if (const auto& handler = listener.events.*event; handler && listener.owner) handler();
    }
  }
}

}  // namespace zd
