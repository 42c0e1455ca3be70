#pragma once

#include "platform/math/Math.h"

namespace zd {

/// A box along the axes; it holds nothing until a point is added.
struct Bounds {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

}  // namespace zd
