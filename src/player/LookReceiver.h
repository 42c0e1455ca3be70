#pragma once

#include "platform/net/NetworkComponent.h"

namespace zd {

/// Takes the calls that change how an avatar or a bot looks, and applies each to the registered character that its
/// first argument names.
class LookReceiver final : public NetworkComponent {
 public:
  void Awake() override;

  /// A bot is sent only its outfit, what it holds in its hands and on its back, and its muzzle flash.
  bool ForBot = false;

 private:
  /// Has `apply` run on the named character's component of class `Target`.
  template <class Target, class... Args, class Apply>
  void Relay(const Call<int, Args...>& call, Apply apply);
};

}  // namespace zd
