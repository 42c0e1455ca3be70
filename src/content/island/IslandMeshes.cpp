/*
 * Turns the layout into the meshes that the island is drawn with, built once on first use and
 * shared after that. ChunkBuilder cuts roads and markings to the ground and sorts them, along with
 * scenery, into squares of the map. The sea is a grid of tiles coloured by depth, with plain ocean
 * round it. Ground and foliage are handed over as recipes: the heightfield with its colour
 * function, and a function that grows plants for an area.
 */
#include "content/island/IslandMeshes.h"

#include <map>

#include "content/island/Ground.h"
#include "content/island/IslandLayout.h"
#include "content/models/Palette.h"
#include "platform/geometry/MeshBuilder.h"

namespace zd {
namespace {

constexpr float kChunkSize = 200;
constexpr float kSeaCell = 20;
constexpr int kSeaTileCells = 16;
constexpr float kOceanReach = 12000;

// Also the order of a road's materials, in which each layer is lifted above the one before.
enum RoadSlot { kPathSlot, kAsphaltSlot, kMarkingSlot };

/// What is left of a convex outline to the right of the line from `a` to `b`.
std::vector<Vec2> ClipToRightOf(const std::vector<Vec2>& outline, Vec2 a, Vec2 b) {
  // Positive to the right of the line, zero on it, and in proportion to the distance from it.
  const auto depth = [&](Vec2 p) { return (b.y - a.y) * (p.x - a.x) - (b.x - a.x) * (p.y - a.y); };
  std::vector<Vec2> kept;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
    if (depth(p) >= 0) kept.push_back(p);
    // Adds the point where an edge crosses the line: depths of 3 and -1 put it three quarters of
    // the way to `q`. The strict comparison keeps a corner that lies on the line from being added
    // twice.
    if (depth(p) * depth(q) < 0) kept.push_back(glm::mix(p, q, depth(p) / (depth(p) - depth(q))));
  }
  return kept;
}

/// Sorts what is added into chunks.
class ChunkBuilder {
 public:
  // A piece goes whole into the square that its spot is in, even if it overhangs the border.
  void AddScenery(const IslandLayout::Scenery& piece) {
    MeshBuilder& mesh = At(OnMap(piece.spot.position)).scenery;
    mesh.Push(piece.spot.position, {0, piece.spot.yaw, 0}, Vec3(piece.scale)).Append(*ModelOf(piece.kind).mesh).Pop();
  }

  /// Paints a convex outline, clockwise from above, on the ground: cut along the ground's facets so that it lies flat.
  void Drape(const std::vector<Vec2>& outline, RoadSlot slot, Color color) {
    // The cells start at multiples of the spacing, so the ground's grid lines must fall there too,
    // or the cuts would miss its facets.
    const float cell = layout_.heights->spacing;
    Vec2 low = outline[0], high = low;
    for (const Vec2 corner : outline) low = glm::min(low, corner), high = glm::max(high, corner);
    for (float z = std::floor(low.y / cell) * cell; z < high.y; z += cell) {
      for (float x = std::floor(low.x / cell) * cell; x < high.x; x += cell) {
        // Chosen by the cell's low corner. This creates the square even if the outline then misses
        // the cell, so a chunk may end up with roads that have no triangles.
        MeshBuilder& mesh = At({x, z}).roads.Slot(slot).Paint(color);
        DrapeOnFacet(mesh, outline, {{{x, z}, {x, z + cell}, {x + cell, z}}});
        DrapeOnFacet(mesh, outline, {{{x + cell, z}, {x, z + cell}, {x + cell, z + cell}}});
      }
    }
  }

  // The two ends must differ, as a direction of no length cannot be normalised.
  void DrapeStripe(Vec2 from, Vec2 to, float width, RoadSlot slot, Color color) {
    const Vec2 right = RightOf(to - from) * width / 2.0f;
    Drape({from - right, to - right, to + right, from + right}, slot, color);
  }

  void AddRoad(const IslandLayout::Road& road) {
    constexpr float kDashPeriod = 14;
    const std::vector<Vec2>& points = road.points;
    const auto right = [&](std::size_t i) {
      // The direction at a point runs from its neighbour before to the one after, so two stretches
      // share the same corners at a bend. The first and last points use the one neighbour they
      // have.
      return RightOf(points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0]) * road.width / 2.0f;
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Vec2 from = points[i - 1], to = points[i];
      // A little longer than it needs to be, so that a road's end meets a street without a gap.
      const Vec2 overlap = glm::normalize(to - from) * 0.6f;
      Drape({from - right(i - 1) - overlap, to - right(i) + overlap, to + right(i) + overlap,
             from + right(i - 1) - overlap},
            road.isPath ? kPathSlot : kAsphaltSlot, road.isPath ? palette::kPaving : palette::kAsphalt);
      // A stretch of 100 gets 7 dashes, each painted over the middle 40% of its seventh. Even a
      // very short stretch gets one.
      const int dashes = road.isPath ? 0 : std::max(RoundToInt(glm::distance(from, to) / kDashPeriod), 1);
      for (int dash = 0; dash < dashes; ++dash) {
        DrapeStripe(Lerp(from, to, (dash + 0.3f) / dashes), Lerp(from, to, (dash + 0.7f) / dashes), 0.5f, kMarkingSlot,
                    palette::kChalk);
      }
    }
  }

  std::vector<IslandMeshes::Chunk> Build() {
    std::vector<IslandMeshes::Chunk> chunks;
    for (auto& [place, meshes] : squares_) {
      // Square (3, -2) has its middle at (700, -300), raised to the ground there. The vertices
      // stay in world coordinates, so whoever places a mesh under this centre must shift it back.
      const Vec3 center = layout_.OnGround((Vec2(place.first, place.second) + 0.5f) * kChunkSize);
      // Every slot must exist, or its material would be taken for an overlay.
      auto roads = std::make_shared<Mesh>(*meshes.roads.Build());
      roads->slots.resize(kMarkingSlot + 1);
      chunks.push_back({center, roads, meshes.scenery.Build()});
    }
    return chunks;
  }

 private:
  struct Square {
    MeshBuilder roads, scenery;
  };

  static Vec2 RightOf(Vec2 direction) { return glm::normalize(Vec2(direction.y, -direction.x)); }

  Square& At(Vec2 point) {
    // Rounds down, as plain truncation would put -50 and 50 in the same square.
    const glm::ivec2 place(glm::floor(point / kChunkSize));
    return squares_[{place.x, place.y}];
  }

  void DrapeOnFacet(MeshBuilder& mesh, std::vector<Vec2> outline, const std::array<Vec2, 3>& facet) const {
    // A facet is the area to the right of its three sides, given clockwise, so three cuts leave
    // the part of the outline that lies in it. Fewer than three corners means that they do not
    // overlap.
    for (int i = 0; i < 3; ++i) outline = ClipToRightOf(outline, facet[i], facet[(i + 1) % 3]);
    std::vector<Vec3> corners;
    for (const Vec2 corner : outline) corners.push_back(layout_.OnGround(corner));
    if (corners.size() >= 3) mesh.Polygon(corners);
  }

  const IslandLayout& layout_ = IslandLayout::Get();
  std::map<std::pair<int, int>, Square> squares_;
};

void AddRunway(ChunkBuilder& chunks) {
  constexpr float kWidth = 56;
  const Rect& strip = IslandLayout::kAirstrip;
  const Vec2 west(strip.min.x + 8, strip.Center().y), east(strip.max.x - 8, west.y);
  chunks.DrapeStripe(west - Vec2(4, 0), east + Vec2(4, 0), kWidth + 8, kPathSlot, palette::kPaving);
  chunks.AddRoad({{west, east}, kWidth});
  for (float z = -21; z <= 21; z += 6) {
    chunks.DrapeStripe(west + Vec2(5, z), west + Vec2(24, z), 2.6f, kMarkingSlot, palette::kChalk);
    chunks.DrapeStripe(east + Vec2(-24, z), east + Vec2(-5, z), 2.6f, kMarkingSlot, palette::kChalk);
  }
  for (const float z : {2 - kWidth / 2, kWidth / 2 - 2}) {
    chunks.DrapeStripe(west + Vec2(2, z), east + Vec2(-2, z), 0.7f, kMarkingSlot, palette::kYellow);
  }
}

/// A sheet of water whose colours blend from corner to corner, without the cells that land covers.
MeshRef BuildSeaTile(const IslandLayout& layout, Vec2 origin, float cell, int cells) {
  auto mesh = std::make_shared<Mesh>();
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      const Vec2 at = origin + Vec2(x, z) * cell;
      mesh->vertices.push_back({{at.x, IslandLayout::kSeaLevel, at.y}, kUp, Pack(SeaColor(at))});
      mesh->bounds.Add(mesh->vertices.back().position);
    }
  }
  const auto isWet = [&](std::uint32_t vertex) {
    // The margin of 2 keeps cells whose corners are just above the water, so that the sheet runs
    // on under the beach and the shoreline has no gaps.
    return layout.OnGround(OnMap(mesh->vertices[vertex].position)).y < IslandLayout::kSeaLevel + 2;
  };
  for (int i = 0; i < cells * cells; ++i) {
    // A row has one more vertex than it has cells, and i / cells makes up for that. With 16 cells
    // a side, cell 17 is the second of the second row and starts at vertex 18.
    const std::uint32_t south = i + i / cells, north = south + cells + 1;
    const std::array corners{south, north, south + 1, south + 1, north, north + 1};
    if (std::ranges::any_of(corners, isWet)) mesh->indices.insert(mesh->indices.end(), corners.begin(), corners.end());
  }
  // Set after the loop, when the number of indices is known.
  mesh->slots = {{0, static_cast<std::uint32_t>(mesh->indices.size())}};
  return mesh;
}

std::vector<MeshRef> BuildSea(const IslandLayout& layout) {
  constexpr float kTile = kSeaCell * kSeaTileCells;
  const Heightfield& field = *layout.heights;
  const Vec2 low = field.origin - kTile, high = OnMap(field.PointAt(field.columns - 1, field.rows - 1)) + kTile;
  std::vector<MeshRef> tiles;
  for (float z = low.y; z < high.y; z += kTile) {
    for (float x = low.x; x < high.x; x += kTile) {
      MeshRef tile = BuildSeaTile(layout, {x, z}, kSeaCell, kSeaTileCells);
      const auto isDeep = [](const Vertex& vertex) { return vertex.color == Pack(palette::kDeepSea); };
      // A tile of one even colour needs no grid: 4 vertices replace 289. The comparison is exact,
      // which works because SeaColor stops changing at a depth of 15.
      if (std::ranges::all_of(tile->vertices, isDeep)) tile = BuildSeaTile(layout, {x, z}, kTile, 1);
      // A tile that lies wholly under land has no cells left and is dropped.
      if (!tile->indices.empty()) tiles.push_back(std::move(tile));
    }
  }

  // The open ocean all round, tucked a little under the tiles so that no seam shows.
  MeshBuilder ocean;
  ocean.Paint(palette::kDeepSea);
  // The ocean starts one cell inside the edge of the tiles, and that overlap hides the seam.
  const Vec2 inLow = low + kSeaCell, inHigh = high - kSeaCell, outLow = low - kOceanReach, outHigh = high + kOceanReach;
  for (const Rect& side : {Rect{outLow, {outHigh.x, inLow.y}}, Rect{{outLow.x, inHigh.y}, outHigh},
                           Rect{{outLow.x, low.y}, {inLow.x, high.y}}, Rect{{inHigh.x, low.y}, {outHigh.x, high.y}}}) {
    constexpr float kY = IslandLayout::kSeaLevel - 0.1f;
    ocean.Quad({side.min.x, kY, side.min.y}, {side.min.x, kY, side.max.y}, {side.max.x, kY, side.max.y},
               {side.max.x, kY, side.min.y});
  }
  tiles.push_back(ocean.Build());
  return tiles;
}

std::shared_ptr<const TerrainLook> Foliage(float density) {
  // Captures the density by value, since the function is called after this one has returned.
  return std::make_shared<TerrainLook>(
      TerrainLook{.grow = [density](const Rect& area) { return GrowFoliage(area, density); }});
}

IslandMeshes BuildMeshes() {
  const IslandLayout& layout = IslandLayout::Get();
  ChunkBuilder chunks;
  for (const IslandLayout::Road& road : layout.roads) chunks.AddRoad(road);
  for (const IslandLayout::Scenery& piece : layout.scenery) chunks.AddScenery(piece);
  AddRunway(chunks);
  // Filled by position: collision shape, ground, lush foliage, sparse foliage, sea, chunks. The
  // two foliage entries have the same type, so swapping them would still compile.
  return {CollisionMesh::From(layout.heights),
          std::make_shared<TerrainLook>(TerrainLook{layout.heights, GroundColor}),
          Foliage(1),
          Foliage(0.5f),
          BuildSea(layout),
          chunks.Build()};
}

}  // namespace

const IslandMeshes& IslandMeshes::Get() {
  static const IslandMeshes kMeshes = BuildMeshes();
  return kMeshes;
}

}  // namespace zd
