/*
 * Turns loose triangles into the bytes of a tiled Detour mesh. BakeNavMesh has a Baker sort the
 * triangles into tiles, lets a pool of threads bake the tiles, and joins the results into one
 * file. Within a tile, FindGround makes a compact heightfield, Recast reduces it to polygons and
 * Pack has Detour serialise them. The Baker is constant while the threads run and each tile
 * belongs to one thread, so only the tile counter and the failure flag need to be atomic.
 */
#include "platform/navigation/NavBake.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/navigation/NavFormat.h"

namespace zd {
namespace {

// In cells.
constexpr int kSmallestIslandArea = 8 * 8;
constexpr int kMergedRegionArea = 20 * 20;
constexpr int kLongestEdge = 48;
constexpr float kEdgeError = 1.3f;
// Multiplied by the cell size and height before Recast sees them: with the default settings a
// sample every 4 units and an error of 0.5.
constexpr float kHeightSampleSpacing = 8;
constexpr float kHeightError = 2;

// Pairs a Recast object with its own free function, so a bake that stops halfway still releases
// everything.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct Tile {
  int column, row;
  std::vector<int> firstCorners;  ///< Of the triangles that reach into the tile or its border.
  std::vector<std::byte> data;
  uint32_t polygonCount = 0;
};

// Copies the value's memory as it stands, in the machine's byte order. NavMesh::Load reads it back
// the same way, so the type must be trivially copyable and its layout must match on both sides.
template <class T>
void Append(std::vector<std::byte>& bytes, const T& value) {
  const auto view = std::as_bytes(std::span(&value, 1));
  bytes.insert(bytes.end(), view.begin(), view.end());
}

/// Cuts the world into square tiles and bakes each by itself.
class Baker {
 public:
  Baker(std::span<const Vec3> corners, const NavSettings& settings) : corners_(corners), settings_(settings) {
    if (!corners.empty()) low_ = high_ = corners.front();
    for (const Vec3& corner : corners) {
      low_ = glm::min(low_, corner);
      high_ = glm::max(high_, corner);
    }
  }

  std::vector<Tile> SortIntoTiles() const {
    // Clamping to the bounds keeps the index inside the grid even for a point that the border has
    // pushed out. With tiles of 64, an extent of 130 gives a highest index of 2 and so 3 columns.
    const auto cell = [&](Vec3 point) { return glm::ivec3((glm::clamp(point, low_, high_) - low_) / tileSize_); };
    const glm::ivec3 count = cell(high_) + 1;
    std::vector<Tile> tiles;
    for (int row = 0; row < count.z; ++row) {
      for (int column = 0; column < count.x; ++column) tiles.push_back({column, row});
    }
    for (size_t i = 0; i + 2 < corners_.size(); i += 3) {
      const Vec3 top = glm::max(corners_[i], glm::max(corners_[i + 1], corners_[i + 2]));
      if (top.y < settings_.lowestGround) continue;
      // The border puts a triangle into the neighbouring tiles that must see it too. With tiles of
      // 64 and a border of 2.5, a triangle from x = 65 to 70 counts as 62.5 to 72.5 and goes into
      // columns 0 and 1.
      const glm::ivec3 first = cell(glm::min(corners_[i], glm::min(corners_[i + 1], corners_[i + 2])) - border_);
      const glm::ivec3 last = cell(top + border_);
      for (int row = first.z; row <= last.z; ++row) {
        for (int column = first.x; column <= last.x; ++column) tiles[row * count.x + column].firstCorners.push_back(i);
      }
    }
    // This has to come last, because the loop above finds a tile by its place in the full grid.
    std::erase_if(tiles, [](const Tile& tile) { return tile.firstCorners.empty(); });
    return tiles;
  }

  /// False if Recast gave up. A tile with nothing to walk on is left without data.
  bool Bake(Tile& tile) const {
    rcContext context(false);
    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Each step reads what the one before it produced, and the first failure ends the chain. A
    // tile without polygons succeeds but skips Pack, so its data stays empty, which BakeNavMesh
    // tells apart from a failure.
    return FindGround(context, tile, *ground) && rcErodeWalkableArea(&context, radiusCells_, *ground) &&
           rcBuildDistanceField(&context, *ground) &&
           rcBuildRegions(&context, *ground, borderCells_, kSmallestIslandArea, kMergedRegionArea) &&
           rcBuildContours(&context, *ground, kEdgeError, kLongestEdge, *contours) &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
           rcBuildPolyMeshDetail(&context, *polygons, *ground, kHeightSampleSpacing * settings_.cellSize,
                                 kHeightError * settings_.cellHeight, *heights) &&
           (polygons->npolys == 0 || Pack(*polygons, *heights, tile));
  }

  std::vector<std::byte> Join(const std::vector<Tile>& tiles) const {
    NavFileHeader header{
        .tileCount = uint32_t(tiles.size()), .tileSize = tileSize_, .origin = {low_.x, low_.y, low_.z}};
    for (const Tile& tile : tiles) header.mostPolygonsInTile = std::max(header.mostPolygonsInTile, tile.polygonCount);
    std::vector<std::byte> bytes;
    Append(bytes, header);
    for (const Tile& tile : tiles) {
      Append(bytes, uint32_t(tile.data.size()));
      bytes.insert(bytes.end(), tile.data.begin(), tile.data.end());
    }
    return bytes;
  }

 private:
  bool FindGround(rcContext& context, const Tile& tile, rcCompactHeightfield& ground) const {
    const Vec3 corner = low_ + Vec3(tile.column, 0, tile.row) * tileSize_;
    // The extra unit below and above keeps the lowest and highest ground off the limits of the
    // heightfield.
    const Vec3 low(corner.x - border_, low_.y - 1, corner.z - border_);
    const Vec3 high(corner.x + tileSize_ + border_, high_.y + 1, corner.z + tileSize_ + border_);
    // With the default settings 128 cells and 5 more on either side, 138 in all.
    const int side = settings_.tileCells + 2 * borderCells_;
    Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, side, side, &low.x, &high.x, settings_.cellSize, settings_.cellHeight)) {
      return false;
    }
    const float leastUpward = std::cos(glm::radians(settings_.maxSlopeDegrees));
    for (int first : tile.firstCorners) {
      const Vec3 &a = corners_[first], &b = corners_[first + 1], &c = corners_[first + 2];
      const Vec3 normal = glm::cross(b - a, c - a);
      // The absolute value accepts either winding. Scaling the limit by the normal's length saves
      // a division, and a triangle without area, whose normal is zero, fails the test. At 50
      // degrees the upward share must exceed about 0.643. Steep triangles are still rasterized, as
      // obstacles.
      const bool walkable = std::abs(normal.y) > leastUpward * glm::length(normal);
      rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, climbCells_);
    }
    // This filter can make spans walkable again that the ledge filter rejects, so it has to run
    // before it.
    rcFilterLowHangingWalkableObstacles(&context, climbCells_, *solid);
    rcFilterLedgeSpans(&context, heightCells_, climbCells_, *solid);
    rcFilterWalkableLowHeightSpans(&context, heightCells_, *solid);
    return rcBuildCompactHeightfield(&context, heightCells_, climbCells_, *solid, ground);
  }

  bool Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& heights, Tile& tile) const {
    std::fill_n(polygons.flags, polygons.npolys, 1);  // Queries skip a polygon without flags.
    // Detour's tile y counts along the ground, so it takes the row, which runs along z. The sizes
    // of the walker are in world units here, not in cells.
    dtNavMeshCreateParams params{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = heights.meshes,
        .detailVerts = heights.verts,
        .detailVertsCount = heights.nverts,
        .detailTris = heights.tris,
        .detailTriCount = heights.ntris,
        .tileX = tile.column,
        .tileY = tile.row,
        .walkableHeight = settings_.agentHeight,
        .walkableRadius = settings_.agentRadius,
        .walkableClimb = settings_.climb,
        .cs = settings_.cellSize,
        .ch = settings_.cellHeight,
        .buildBvTree = true,
    };
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    const auto bytes = std::as_bytes(std::span(data, size));
    // Detour allocated the buffer, so the bytes are copied out before dtFree returns it.
    tile.data.assign(bytes.begin(), bytes.end());
    tile.polygonCount = polygons.npolys;
    dtFree(data);
    return true;
  }

  std::span<const Vec3> corners_;
  NavSettings settings_;
  // Members are initialised in the order of declaration, so these must stay below `settings_` and
  // in this sequence. Radius and height round up and the climb rounds down, so the walker is never
  // taken for smaller or more agile than asked. The defaults give 2, 19 and 4 cells, a border of 5
  // cells or 2.5 units, and tiles of 64 units.
  int radiusCells_ = std::ceil(settings_.agentRadius / settings_.cellSize);
  int heightCells_ = std::ceil(settings_.agentHeight / settings_.cellHeight);
  int climbCells_ = std::floor(settings_.climb / settings_.cellHeight);
  int borderCells_ = radiusCells_ + 3;  // Enough of the neighbours for the edges of two tiles to agree.
  float border_ = borderCells_ * settings_.cellSize;
  float tileSize_ = settings_.tileCells * settings_.cellSize;
  Vec3 low_{0}, high_{0};
};

}  // namespace

std::vector<std::byte> BakeNavMesh(std::span<const Vec3> corners, const NavSettings& settings) {
  const Baker baker(corners, settings);
  std::vector<Tile> tiles = baker.SortIntoTiles();

  std::atomic<size_t> next = 0;
  std::atomic<bool> failed = false;
  // The standard allows hardware_concurrency to return 0 when it cannot tell, and one worker is
  // needed at least.
  std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) {
    worker = std::thread([&] {
      // The atomic increment hands each index to one worker, so a slow tile holds up only its own
      // thread. Results stay in the tile's own slot, which makes their order independent of
      // timing.
      for (size_t i = next++; i < tiles.size(); i = next++) {
        if (!baker.Bake(tiles[i])) failed = true;
      }
    });
  }
  // All threads are joined before the throw below, since destroying one that is still joinable
  // ends the program.
  for (std::thread& worker : workers) worker.join();
  if (failed) throw std::runtime_error("A tile of the navigation mesh is too intricate to bake");

  // NavMesh::Load refuses a tile smaller than a Detour header, so tiles without ground must not
  // reach Join.
  std::erase_if(tiles, [](const Tile& tile) { return tile.data.empty(); });
  return baker.Join(tiles);
}

}  // namespace zd
