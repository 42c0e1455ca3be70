#include "player/camera/CubeForCamera.h"

#include "platform/scene/Scene.h"
#include "player/camera/CameraFollow.h"

namespace zd {

void CubeForCamera::TakeCamera() {
  if (auto* follow = GetScene().FindFirst<CameraFollow>()) follow->StartFollow(Self(), CubeColl);
}

}  // namespace zd
