#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace zd {

/// The point over an avatar's shoulder that the follow camera trails. The stance places it; the camera moves it only
/// forward and back.
class CubeForCamera final : public Component {
 public:
  /// Hands the main camera to this anchor.
  void TakeCamera();
  /// Whether the main camera trails this anchor now.
  bool IsFollowed() const;

  /// Four points behind the anchor, between which the camera feels whether there is room to move back.
  std::array<Handle<Object>, 4> CubeColl;
};

}  // namespace zd
