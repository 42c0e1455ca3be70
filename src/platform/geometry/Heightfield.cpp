/*
 * Finds the triangle under a point and reads height and slope from its plane. HeightAt and
 * NormalAt share that lookup, so they agree on the triangle.
 */
#include "platform/geometry/Heightfield.h"

#include <algorithm>

namespace zd {
namespace {

struct Surface {
  float height;
  Vec2 risePerCell;
};

Surface SurfaceAt(const Heightfield& field, float x, float z) {
  const Vec2 last(field.columns - 1, field.rows - 1);
  const Vec2 grid = glm::clamp((Vec2(x, z) - field.origin) / field.spacing, Vec2(0), last);
  // Stops one short of the last sample so that column + 1 exists: with 4 columns, the far edge is
  // column 2 with `within.x` at 1. The grid needs at least 2 samples each way.
  const int column = std::clamp(static_cast<int>(grid.x), 0, field.columns - 2);
  const int row = std::clamp(static_cast<int>(grid.y), 0, field.rows - 2);
  const Vec2 within = grid - Vec2(column, row);
  const float east = field.At(column + 1, row), north = field.At(column, row + 1);
  if (within.x + within.y <= 1) {
    const float corner = field.At(column, row);
    const Vec2 rise(east - corner, north - corner);
    return {corner + glm::dot(rise, within), rise};
  }
  // The other triangle is measured back from its far corner. With east 1, north 2 and corner 5,
  // the point (0.75, 0.5) gives 5 - 0.75 - 2 = 2.25.
  const float corner = field.At(column + 1, row + 1);
  const Vec2 rise(corner - north, corner - east);
  return {corner + glm::dot(rise, within - Vec2(1)), rise};
}

}  // namespace

bool Heightfield::Covers(float x, float z) const {
  const Vec2 grid = (Vec2(x, z) - origin) / spacing;
  return grid.x >= 0 && grid.y >= 0 && grid.x <= columns - 1 && grid.y <= rows - 1;
}

float Heightfield::HeightAt(float x, float z) const { return SurfaceAt(*this, x, z).height; }

Vec3 Heightfield::NormalAt(float x, float z) const {
  const Vec2 rise = SurfaceAt(*this, x, z).risePerCell;
  // The rise is per cell, so the upward part is one cell's width.
  return glm::normalize(Vec3(-rise.x, spacing, -rise.y));
}

}  // namespace zd
