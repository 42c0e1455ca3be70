#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace zd {

/// Where an object of the interface lies on the screen. Its own points are in canvas units from its top left corner,
/// y down; the screen's are pixels from the top left corner.
struct Area {
  Vec2 size{0};
  Vec2 origin{0};
  glm::mat2 axes{1};
  Rect clip;
  Color tint;

  Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
  Vec2 ToLocal(Vec2 screen) const { return glm::inverse(axes) * (screen - origin); }
  float PixelsPerUnit() const { return glm::length(axes[1]); }
  bool Contains(Vec2 screen) const { return clip.Contains(screen) && Rect{Vec2(0), size}.Contains(ToLocal(screen)); }

  Area Part(Vec2 corner, Vec2 partSize) const { return {partSize, ToScreen(corner), axes, clip, tint}; }
  Area PartAround(Vec2 center, Vec2 partSize) const { return Part(center - partSize / 2.0f, partSize); }
  /// The upright rectangle around it.
  Rect ScreenBounds() const {
    const Vec2 center = ToScreen(size / 2.0f);
    const Vec2 half = (glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y) / 2.0f;
    return {center - half, center + half};
  }
};

}  // namespace zd
