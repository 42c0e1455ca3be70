#pragma once

#include "platform/net/Network.h"
#include "platform/net/NetworkView.h"
#include "platform/scene/Client.h"

namespace zd {

/// A base for components that use the network. One that wants the callbacks says `Net().Listen(*this)` in Awake.
class NetworkComponent : public Component, public NetworkListener {
 public:
  Network& Net() const { return *(network_ ? network_ : network_ = &GetClient().Get<Network>()); }
  /// The view that this component's object must have.
  NetworkView& View() const { return *(view_ ? view_ : view_ = &Self().Get<NetworkView>()); }

 private:
  mutable Network* network_ = nullptr;
  mutable NetworkView* view_ = nullptr;
};

}  // namespace zd
