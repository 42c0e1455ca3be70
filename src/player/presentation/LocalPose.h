#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// A place and a turn relative to a parent.
struct LocalPose {
  void ApplyTo(Object& object) const { object.SetLocalPosition(position).SetLocalRotation(Euler(degrees)); }
  Mat4 Matrix() const { return Compose(position, Euler(degrees)); }

  Vec3 position, degrees;
};

}  // namespace zd
