#pragma once

#include <array>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace zd {

/// The point over an avatar's shoulder that the follow camera trails.
class CubeForCamera final : public Component {
 public:
  /// Hands the main camera to this anchor.
  void TakeCamera();

  void Awake() override;
  void Update() override;

  /// While a grenade is aimed the anchor moves out over the shoulder, so that the raised arm does not hide where
  /// the aim line comes down.
  bool LeanOut = false;

  /// Four points behind the anchor, between which the camera feels whether there is room to move back.
  std::array<Handle<Object>, 4> CubeColl;

 private:
  Vec2 rest_{0};  ///< Its place across and up; the camera decides how far forward.
};

}  // namespace zd
