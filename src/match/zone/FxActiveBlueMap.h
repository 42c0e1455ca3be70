#pragma once

#include "platform/net/NetworkComponent.h"

namespace zd {

class ManaBlue;

/// The scene's relay that places and starts the zone on every client.
class FxActiveBlueMap final : public NetworkComponent {
 public:
  static constexpr int kLayoutCount = 10;

  void Awake() override;

  Handle<ManaBlue> BlueZone;

 private:
  /// Layouts count from 1; any other number leaves the zone where it is. A running zone is not disturbed.
  void ActiveBlueZone(bool active, int layout);
};

}  // namespace zd
