#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

#include "platform/math/Math.h"

namespace zd {

/// The walker that a navigation mesh is made for, and how finely. Lengths are in world units.
struct NavSettings {
  float agentRadius = 1;
  float agentHeight = 4.7f;
  float climb = 1;
  float maxSlopeDegrees = 50;
  float lowestGround = std::numeric_limits<float>::lowest();  ///< Nothing wholly below it is walked on: the sea bed.
  float cellSize = 0.5f;
  float cellHeight = 0.25f;
  int tileCells = 128;
};

/// Finds the walkable surface of some triangles (three corners each, wound either way) using every core.
/// The result is what NavMesh::Load reads, and is the same on every run.
std::vector<std::byte> BakeNavMesh(std::span<const Vec3> corners, const NavSettings& settings = {});

}  // namespace zd
