#pragma once

#include <functional>
#include <vector>

#include "platform/net/NetworkComponent.h"

namespace zd {

class PlayerSettingScriptNow;

/// The scene's relay through which the calls that concern a whole match reach the local avatar.
class StaFx final : public NetworkComponent {
 public:
  void Awake() override;
  void Update() override;

  bool IsHuntersMode = false;  ///< It takes the calls of one mode only.

 private:
  using Order = std::function<void(PlayerSettingScriptNow& gg)>;

  void ListenForHunters();
  /// Carries out an order on the local avatar. One that arrives before the avatar is set up waits for it.
  void Pass(Order order);

  std::vector<Order> waiting_;
};

}  // namespace zd
