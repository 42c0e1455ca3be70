#pragma once

#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/math/Rect.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/render/Terrain.h"

namespace zd {

/// What is built once from the island's layout and shared by every client. Meshes are in world space.
struct IslandMeshes {
  /// A square of the island, small enough to hide by its middle's distance.
  struct Chunk {
    Vec3 center;
    MeshRef roads;    ///< Slot 0 is paths, 1 asphalt and 2 markings, each to be drawn over the one before.
    MeshRef scenery;  ///< Bushes, rocks, fences and the like.
  };

  static const IslandMeshes& Get();

  CollisionMeshRef groundShape;
  std::shared_ptr<const TerrainLook> ground, lushFoliage, sparseFoliage;
  std::vector<MeshRef> sea;
  std::vector<Chunk> chunks;
};

}  // namespace zd
