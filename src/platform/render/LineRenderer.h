#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace zd {

/// An unlit ribbon through a list of points, turned to face the camera.
class LineRenderer final : public Component {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;  ///< Otherwise the points are in the object's own space.
  float width = 0.2f;
  Color color = kWhite;
  bool additive = false;
};

}  // namespace zd
