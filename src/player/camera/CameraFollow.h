#pragma once

#include <array>

#include "platform/scene/Object.h"

namespace zd {

/// The third-person camera: it trails an anchor, and pushes that anchor forward while a wall is in the way.
class CameraFollow final : public Component {
 public:
  void StartFollow(Object& anchor, const std::array<Handle<Object>, 4>& probes);

  void Start() override;
  void LateUpdate() override;

  Handle<Object> target;
  float distance = 5;
  float height = 5;
  float heightDamping = 8, rotationDamping = 8;  ///< Per second.
  float HowNear = 1.2f;                          ///< From the distance of an obstacle to the anchor's depth.
  bool ijumoedandinair = false;                  ///< From boarding to landing, obstacles are ignored.

 private:
  void Trail();
  void AvoidObstacles();
  void EaseDepth(float depth);
  void CheckReturnOrNo();

  std::array<Handle<Object>, 4> Cubetarget;  ///< The anchor's probe points.
  bool StartCollCamera = false;
  bool StartReturn = true;  ///< The anchor is easing back to its resting depth.
  float zofcube = 0;
  float Idontknow = 0.1f;  ///< How fast the depth is easing now, in units a second.
};

}  // namespace zd
