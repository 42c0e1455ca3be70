/*
 * Points the scene's first CameraFollow at this anchor, or compares identities to tell whether it
 * trails it; without one, the answer is false.
 */
#include "player/camera/CubeForCamera.h"

#include "platform/scene/Scene.h"
#include "player/camera/CameraFollow.h"

namespace zd {

void CubeForCamera::TakeCamera() {
  if (auto* follow = GetScene().FindFirst<CameraFollow>()) follow->StartFollow(Self(), CubeColl);
}

bool CubeForCamera::IsFollowed() const {
  const auto* follow = GetScene().FindFirst<CameraFollow>();
  return follow && follow->target.Get() == &Self();
}

}  // namespace zd
