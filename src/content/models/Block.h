#pragma once

#include "platform/math/Math.h"

namespace zd {

/// A solid box along the axes of a model.
struct Block {
  Vec3 center;
  Vec3 size;
};

/// A place in or on something, and the way a thing there faces.
struct Spot {
  Vec3 position{0};
  float yaw = 0;

  Quat Rotation() const { return Euler(0, yaw, 0); }
  /// A spot given relative to this one.
  Spot operator*(const Spot& local) const { return {position + Rotation() * local.position, yaw + local.yaw}; }
};

}  // namespace zd
