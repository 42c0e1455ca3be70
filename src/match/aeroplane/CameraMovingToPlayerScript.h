#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// The camera that flies from the aeroplane's view to the player's, and then gives way to it.
class CameraMovingToPlayerScript final : public Component {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  Handle<Object> CameraPlayer;
  Quat targetRotation = kNoRotation;
  float zoomVelocity_ = 0;
};

}  // namespace zd
