#pragma once

#include "platform/geometry/Texture.h"
#include "platform/math/Rect.h"

namespace zd {

/// The square of x and z that the map shows. Its top is towards +z and its right towards +x.
inline constexpr Rect kIslandMapArea{{-260, -2160}, {3460, 1560}};

/// The island from above, painted on first use.
const TextureRef& IslandMap();

/// Where a point lies on the map: (0, 0) is the top left corner, (1, 1) the bottom right.
inline Vec2 IslandMapUv(Vec3 point) {
  return Vec2(point.x - kIslandMapArea.min.x, kIslandMapArea.max.y - point.z) / kIslandMapArea.Size();
}

}  // namespace zd
