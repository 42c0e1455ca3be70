#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// A pivot that holds a camera behind and above itself, looking at it.
class CameraWorkAirPlane final : public Component {
 public:
  void LateUpdate() override {
    const Vec3 center = Self().Position();
    cameraAir->SetPosition(center - Self().Forward() * distance + kUp * height).LookAt(center);
  }

  Handle<Object> cameraAir;
  float distance = 4.58f;
  float height = 20;
};

}  // namespace zd
