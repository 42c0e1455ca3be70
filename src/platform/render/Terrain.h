#pragma once

#include <functional>

#include "platform/geometry/Heightfield.h"
#include "platform/geometry/Mesh.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace zd {

/// What a terrain looks like, in world space. It is shared, and meshes are made from it only when they are drawn.
struct TerrainLook {
  HeightfieldRef heights;  ///< Empty for a terrain that is foliage only.
  /// The colour of the ground at a point, given its normal.
  std::function<Color(Vec3 point, Vec3 normal)> paint;
  /// The plants that stand on an area of x and z; may be unset, and may return nothing.
  std::function<MeshRef(const Rect& area)> grow;
};

/// Draws ground in chunks, coarser with distance, and small plants near the camera.
class Terrain final : public Component {
 public:
  explicit Terrain(std::shared_ptr<const TerrainLook> shown) : look(std::move(shown)) {}

  std::shared_ptr<const TerrainLook> look;
  bool drawTreesAndFoliage = true;
};

}  // namespace zd
