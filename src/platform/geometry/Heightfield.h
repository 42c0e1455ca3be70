#pragma once

#include <memory>
#include <vector>

#include "platform/math/Math.h"

namespace zd {

/// Ground heights on a square grid in world space. Each cell is two triangles that meet along the diagonal from
/// (column + 1, row) to (column, row + 1).
struct Heightfield {
  Vec2 origin{0};  ///< World x and z of the first sample.
  float spacing = 1;
  int columns = 0;             ///< Samples along x.
  int rows = 0;                ///< Samples along z.
  std::vector<float> heights;  ///< Row after row.

  float At(int column, int row) const { return heights[row * columns + column]; }
  Vec3 PointAt(int column, int row) const {
    return {origin.x + column * spacing, At(column, row), origin.y + row * spacing};
  }

  bool Covers(float x, float z) const;
  /// The height of the surface; beyond the grid, that of its edge.
  float HeightAt(float x, float z) const;
  Vec3 NormalAt(float x, float z) const;
};

using HeightfieldRef = std::shared_ptr<const Heightfield>;

}  // namespace zd
