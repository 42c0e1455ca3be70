#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace zd {

/// What can happen to an advert. Any may be left empty.
struct AdvertEvents {
  std::function<void()> loaded, failedToLoad, opening, started, rewarded, closed, leftApplication;
};

/// One interstitial or rewarded video of the advert service. Its events come in later frames, never inside a call.
class Advert {
 public:
  enum class Kind { Interstitial, RewardedVideo };

  Advert(Client& client, Kind kind) : client_(client), kind_(kind) {}

  /// Replaces the handlers that `owner` gave before; those of others stay. They are called only while their owner
  /// exists.
  void Listen(Component& owner, AdvertEvents events);
  /// True to the first who asks after each reward, so that one watched video pays once however many listen.
  bool ClaimReward() { return std::exchange(rewardUnclaimed_, false); }
  /// Fails if the service was not initialised or the unit is empty.
  void Load(const std::string& unit);
  bool IsLoaded() const { return loaded_; }
  /// Covers the screen until the player closes it, and uses up the load. Does nothing unless loaded.
  void Show();
  /// Forgets the handlers and whatever was loaded or is loading.
  void Destroy();

 private:
  friend class Ads;
  friend class AdvertScreen;
  using Event = std::function<void()> AdvertEvents::*;

  void Queue(Event event) { queued_.push_back(event); }
  void Deliver();

  Client& client_;
  Kind kind_;
  struct Listener {
    Handle<Component> owner;
    AdvertEvents events;
  };

  std::vector<Listener> listeners_;
  std::vector<Event> queued_;
  bool loaded_ = false;
  bool rewardUnclaimed_ = false;
};

}  // namespace zd
