/*
 * Half-open rectangle arithmetic: a point on `min` is inside and one on `max` is outside, so
 * neighbours that share an edge never both contain a point.
 */
#pragma once

#include "platform/math/Math.h"

namespace zd {

/// A rectangle between two corners.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  // Without an overlap `max` falls to or below `min` on some axis, which IsEmpty reports.
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace zd
