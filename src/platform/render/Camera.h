#pragma once

#include <array>
#include <optional>

#include "platform/geometry/Texture.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace zd {

/// Looks along its object's forward axis. Of the running cameras without a target, the screen shows the one with
/// the highest priority.
class Camera final : public Component {
 public:
  static constexpr int kLayerCount = 32;

  struct Ray {
    Vec3 origin;
    Vec3 direction;
  };

  /// The camera of the active object tagged "MainCamera", enabled or not; null if there is none.
  static Camera* Main(const Scene& scene);

  /// Pixels from the picture's bottom left corner, and in z the depth along the view, negative behind the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  /// From the near plane through a point of the picture: (0, 0) is bottom left, (1, 1) top right.
  Ray ViewportRay(Vec2 point = Vec2(0.5f)) const;

  /// The size of the target, or else of the screen.
  Vec2 PictureSize() const;
  /// From positions relative to the camera's own, along the world's axes, to OpenGL's clip space.
  Mat4 OffsetToClip() const;

  float fieldOfView = 60;  ///< Vertical.
  float nearClip = 0.3f;
  float farClip = 1000;
  bool orthographic = false;     ///< Such a camera draws a chart: no fog, no shadows.
  float orthographicSize = 100;  ///< Half the height shown.

  std::uint32_t layerMask = ~0u;
  /// Beyond this distance, times `cullDistanceMultiplier`, a layer is not drawn. 0 means no limit.
  std::array<float, kLayerCount> layerCullDistances{};
  float cullDistanceMultiplier = 1;
  float leastRadius = 0;  ///< Smaller things are not drawn.

  std::optional<Color> background;  ///< A plain colour in place of the sky.
  int priority = 0;
  /// A texture with a size and no pixels, which the camera draws into whenever the interface shows it.
  TextureRef target;

 private:
  /// Half the width and height of what is seen at that depth.
  Vec2 HalfExtent(float depth) const;
};

}  // namespace zd
