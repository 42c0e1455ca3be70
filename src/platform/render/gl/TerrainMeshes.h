#pragma once

#include "platform/render/Terrain.h"
#include "platform/render/gl/DrawQueue.h"
#include "platform/render/gl/RecentCache.h"

namespace zd {

/// The meshes of one terrain, each made when it is first seen.
class TerrainMeshes {
 public:
  explicit TerrainMeshes(std::shared_ptr<const TerrainLook> look);

  void QueueGround(const View& view, int layer, DrawQueue& queue);
  void QueueFoliage(const View& view, DrawQueue& queue);

 private:
  static constexpr int kLevels = 3;

  struct Chunk {
    glm::ivec2 first, last;  ///< Columns and rows of the height samples at its corners.
    Bounds bounds;
    std::array<MeshRef, kLevels> levels;
  };

  MeshRef BuildGround(const Chunk& chunk, int level) const;

  std::shared_ptr<const TerrainLook> look_;
  std::vector<Chunk> chunks_;
  RecentCache<std::int64_t, MeshRef> patches_;
};

}  // namespace zd
