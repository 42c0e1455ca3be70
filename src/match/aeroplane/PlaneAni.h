#pragma once

#include <algorithm>

#include "match/aeroplane/CameraWorkAirPlane.h"

namespace zd {

/// Swings the aeroplane's camera around it, and up and down, by a drag.
class PlaneAni final : public Component {
 public:
  static constexpr float kHighest = 150;

  void Update() override {
    CWW->Self().Rotate({0, LookAxis.x * DeltaTime() * SenLeftRight, 0});
    rotX = std::clamp(rotX - SenUpDown * LookAxis.y * DeltaTime(), -kHighest, kHighest);
    CWW->height = rotX;
  }

  Handle<CameraWorkAirPlane> CWW;
  Vec2 LookAxis{0};  ///< The drag of this frame, in pixels.
  float SenLeftRight = 8;
  float SenUpDown = 10;
  float rotX = 140;  ///< The camera's height over the aeroplane.
};

}  // namespace zd
