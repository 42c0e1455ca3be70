/*
 * Cuts a height field into square chunks and queues, for each view, the ground and the plants
 * worth drawing. The constructor only records each chunk's corner samples and bounds; without
 * heights there are no chunks, so QueueGround does nothing and BuildGround never runs. QueueGround
 * picks a detail level by distance and builds that mesh the first time it is needed. Plants follow
 * a grid of their own around the eye, cached by grid cell.
 */
#include "platform/render/gl/TerrainMeshes.h"

#include "platform/geometry/MeshBuilder.h"

namespace zd {
namespace {

constexpr int kChunkCells = 16;
constexpr float kPatchSize = 24;
/// Plants sink this far as they near the end of their distance, in place of vanishing.
constexpr float kFoliageSink = 2.5f;

/// Hangs a wall from one edge of a chunk, to fill the gap beside a coarser or finer neighbour.
void AddSkirt(MeshBuilder& mesh, Vec3 from, Vec3 to) {
  // The drop follows the edge's length, slope included: an edge 10 long gets a wall 3 deep.
  const Vec3 drop = kUp * glm::distance(from, to) * 0.3f;
  mesh.Quad(from, to, to - drop, from - drop);
}

}  // namespace

TerrainMeshes::TerrainMeshes(std::shared_ptr<const TerrainLook> look) : look_(std::move(look)) {
  if (!look_->heights) return;
  const Heightfield& field = *look_->heights;
  // Cells number one fewer than samples. Neighbouring chunks share their border samples: 40
  // columns give chunks 0 to 16, 16 to 32 and 32 to 39.
  const glm::ivec2 end(field.columns - 1, field.rows - 1);
  for (int row = 0; row < end.y; row += kChunkCells) {
    for (int column = 0; column < end.x; column += kChunkCells) {
      Chunk chunk{{column, row}, glm::min(glm::ivec2(column, row) + kChunkCells, end)};
      for (int z = row; z <= chunk.last.y; ++z) {
        for (int x = column; x <= chunk.last.x; ++x) chunk.bounds.Add(field.PointAt(x, z));
      }
      chunks_.push_back(chunk);
    }
  }
}

void TerrainMeshes::QueueGround(const View& view, int layer, DrawQueue& queue) {
  for (Chunk& chunk : chunks_) {
    const float radius = glm::length(chunk.bounds.Size()) / 2;
    if (!view.Sees(chunk.bounds.Center(), radius) || !view.Admits(layer, chunk.bounds.Center(), radius)) continue;
    const float distance = glm::distance(view.eye, glm::clamp(view.eye, chunk.bounds.min, chunk.bounds.max));
    // With a full distance of 460, level 0 holds up to 460, level 1 up to 920, and level 2 beyond
    // that.
    int level = 0;
    while (level + 1 < kLevels && distance > view.budget.fullTerrainDistance * (1 << level)) ++level;
    if (!chunk.levels[level]) chunk.levels[level] = BuildGround(chunk, level);
    queue.Add(chunk.levels[level], Mat4(1), {}, DrawQueue::Role::Ground);
  }
}

void TerrainMeshes::QueueFoliage(const View& view, DrawQueue& queue) {
  if (!look_->grow || view.camera.orthographic) return;
  patches_.EndFrame();
  const float reach = view.budget.foliageDistance;
  const Vec2 eye(view.eye.x, view.eye.z);
  // Rounding down also places negative positions rightly: a reach of 62 around 0 covers patches -3
  // to 2. The distance test below then drops the corners of that square.
  const glm::ivec2 first(glm::floor((eye - reach) / kPatchSize)), last(glm::floor((eye + reach) / kPatchSize));
  for (int z = first.y; z <= last.y; ++z) {
    for (int x = first.x; x <= last.x; ++x) {
      const Rect area{Vec2(x, z) * kPatchSize, Vec2(x + 1, z + 1) * kPatchSize};
      if (glm::distance(area.Center(), eye) > reach) continue;
      // The row fills the upper half of the key, so no two patches share one, even at negative
      // columns.
      const MeshRef& plants = patches_.Get((std::int64_t{z} << 32) + x, [&] { return look_->grow(area); });
      if (!plants || plants->indices.empty()) continue;
      // Sinking starts one patch size before the reach. With a reach of 62, plants 50 away are
      // half sunk, 1.25 down. Height counts here, unlike in the test above.
      const float sunk = Clamp01((glm::distance(plants->bounds.Center(), view.eye) - reach) / kPatchSize + 1);
      if (sunk < 1) queue.Add(plants, Compose(-kUp * sunk * kFoliageSink), {}, DrawQueue::Role::Catcher);
    }
  }
}

MeshRef TerrainMeshes::BuildGround(const Chunk& chunk, int level) const {
  const Heightfield& field = *look_->heights;
  MeshBuilder mesh;
  const auto addFacet = [&](Vec3 a, Vec3 b, Vec3 c) {
    // Both halves of a coarse cell take the colour of its middle, or straight borders would turn into saw teeth.
    const Vec3 middle =
        level == 0 ? (a + b + c) / 3.0f : (glm::min(a, glm::min(b, c)) + glm::max(a, glm::max(b, c))) / 2.0f;
    mesh.Paint(look_->paint(middle, glm::normalize(glm::cross(b - a, c - a)))).Triangle(a, b, c);
  };
  const int step = 1 << level;
  for (int z = chunk.first.y; z < chunk.last.y; z += step) {
    for (int x = chunk.first.x; x < chunk.last.x; x += step) {
      // The last cell may be narrower: from 32 to 39 in steps of 4, the cells are 32 to 36 and 36
      // to 39. Stopping exactly at the border is also what lets the skirt tests below match.
      const glm::ivec2 next = glm::min(glm::ivec2(x, z) + step, chunk.last);
      const Vec3 southWest = field.PointAt(x, z), southEast = field.PointAt(next.x, z);
      const Vec3 northWest = field.PointAt(x, next.y), northEast = field.PointAt(next.x, next.y);
      addFacet(southWest, northWest, southEast);
      // Walls set no colour themselves, so each is added right after the facet that its edge
      // belongs to.
      if (z == chunk.first.y) AddSkirt(mesh, southWest, southEast);
      if (x == chunk.first.x) AddSkirt(mesh, northWest, southWest);
      addFacet(southEast, northWest, northEast);
      if (next.y == chunk.last.y) AddSkirt(mesh, northEast, northWest);
      if (next.x == chunk.last.x) AddSkirt(mesh, southEast, northEast);
    }
  }
  return mesh.Build();
}

}  // namespace zd
