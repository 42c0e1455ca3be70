#include "player/camera/CubeForCamera.h"

#include "platform/scene/Scene.h"
#include "player/camera/CameraFollow.h"

namespace zd {
namespace {

constexpr Vec2 kLean{1.5f, 0.8f};
constexpr float kLeanPerSecond = 5;

}  // namespace

void CubeForCamera::Awake() { rest_ = Vec2(Self().LocalPosition()); }

void CubeForCamera::Update() {
  const Vec3 at = Self().LocalPosition();
  const Vec2 goal = LeanOut ? rest_ + kLean : rest_;
  if (Vec2(at) == goal) return;
  const float step = kLeanPerSecond * DeltaTime();
  Self().SetLocalPosition({MoveTowards(at.x, goal.x, step), MoveTowards(at.y, goal.y, step), at.z});
}

void CubeForCamera::TakeCamera() {
  if (auto* follow = GetScene().FindFirst<CameraFollow>()) follow->StartFollow(Self(), CubeColl);
}

}  // namespace zd
