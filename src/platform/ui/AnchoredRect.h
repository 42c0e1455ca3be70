#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace zd {

/// Points of a rectangle as fractions of its size, y up.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// A rectangle within its parent's, in canvas units with y up.
struct Placement {
  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;
  Vec2 position{0};  ///< The anchored position: of the pivot, from the anchors.
  Vec2 size{0};      ///< Added to the distance between the anchors.
};

/// The given point of the rectangle lies at `offset` from the same point of its parent.
constexpr Placement At(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, point, offset, size}; }
/// The centre of the rectangle lies at `offset` from the given point of its parent.
constexpr Placement Around(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, anchor::kCenter, offset, size}; }
constexpr Placement Centered(Vec2 size, Vec2 offset = Vec2(0)) { return At(anchor::kCenter, offset, size); }
/// The whole parent but for margins.
constexpr Placement Inset(float left, float top, float right, float bottom) {
  return {Vec2(0), Vec2(1), anchor::kCenter, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
constexpr Placement Stretch(float margin = 0) { return Inset(margin, margin, margin, margin); }
/// As wide as the parent but for side margins, `down` from its top.
constexpr Placement TopStrip(float down, float height, float margin = 0) {
  return {anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {0, -down}, {-2 * margin, height}};
}
constexpr Placement BottomStrip(float up, float height, float margin = 0) {
  return {anchor::kBottomLeft, anchor::kBottomRight, anchor::kBottom, {0, up}, {-2 * margin, height}};
}

/// Places an object of the interface; one without it fills its parent. The object's local scale and its rotation
/// about z (anticlockwise) act around the pivot. Its local position has no effect.
class AnchoredRect final : public Component, public Placement {
 public:
  explicit AnchoredRect(const Placement& placement = {}) : Placement(placement) {}

  /// Puts the pivot on a point given as cameras give it: pixels from the screen's bottom left corner.
  void MoveToScreenPoint(Vec2 point);
};

}  // namespace zd
