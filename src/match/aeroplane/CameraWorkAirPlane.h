#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// A pivot that holds a camera behind it and `height` above it, looking down at it (up, for a negative height).
class CameraWorkAirPlane final : public Component {
 public:
  void Awake() override { StartFollowing = true; }
  /// Places the camera twice, the second time without lag, so that it settles at once.
  void LateUpdate() override {
    if (!StartFollowing) return;
    Apply();
    Cut();
  }

  void Apply() { Apply(heightSmoothLag); }
  void Cut() { Apply(kNoLag); }

  Handle<Object> cameraAir;
  float distance = 4.58f;
  float height = 20;
  float heightSmoothLag = 0.3f;  ///< Seconds.
  Vec3 centerOffset{0};
  bool StartFollowing = false;

 private:
  static constexpr float kNoLag = 0.001f;

  void Apply(float lag) {
    const Vec3 center = Self().Position() + centerOffset;
    const float yaw = ToEuler(Self().Rotation()).y;
    Vec3 position = center - AngleAxis(yaw, kUp) * kForward * distance;
    position.y = SmoothDamp(cameraAir->Position().y, center.y + height, heightVelocity_, lag, DeltaTime());
    cameraAir->SetPosition(position);
    SetUpRotation(center);
  }

  /// Faces the centre across the ground, then tilts by the camera's offset from it.
  void SetUpRotation(Vec3 center) {
    Vec3 across = center - cameraAir->Position();
    across.y = 0;
    cameraAir->SetRotation(LookRotation(across) * LookRotation(kForward * distance - kUp * height));
  }

  float heightVelocity_ = 0;
};

}  // namespace zd
