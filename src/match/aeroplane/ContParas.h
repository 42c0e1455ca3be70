#pragma once

#include "platform/scene/Component.h"

namespace zd {

/// Someone who has jumped, for show: he hangs in the air, and after a moment speeds off on a curve.
class ContParas final : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  bool StartBooost = false;
  float moveLeftRight = 0;  ///< The yaw that he turns to.
  float yawVelocity_ = 0;
};

}  // namespace zd
