/*
 * Keeps two records of the same map of cells: `layout.uses` says what a cell is, while `taken_`
 * only makes `IsFree` refuse it. The `Add` methods append an item to the layout and claim the
 * ground under it, and `IsFree` consults both records. `taken_` gets its size when the planner is
 * constructed, so `uses` must have its full size by then.
 */
#include "content/island/Planner.h"

#include <fmt/format.h>

namespace zd {
namespace {

/// Areas are marked by points this far apart: close enough to miss no cell.
constexpr float kProbeStep = 2.5f;
constexpr float kTopOfBeach = IslandLayout::kSeaLevel + 4.5f;

template <class Visit>
void Probe(const Rect& area, Visit visit) {
  for (float z = area.min.y; z < area.max.y; z += kProbeStep) {
    for (float x = area.min.x; x < area.max.x; x += kProbeStep) visit(Vec2(x, z));
  }
}

const char* NameOf(BreakableKind kind) {
  if (IsTree(kind)) return "Tree";
  return kind == BreakableKind::Car ? "Car" : kind == BreakableKind::Table ? "Table" : "Shelf";
}

}  // namespace

bool Planner::IsFree(Vec2 point) const {
  return !taken_[layout.CellAt(point)] && layout.UseAt(point) == IslandLayout::Use::Meadow &&
         layout.OnGround(point).y > kTopOfBeach;
}

void Planner::KeepClear(Vec2 center, float radius) {
  Probe({center - radius, center + radius}, [&](Vec2 point) {
    if (glm::distance(point, center) <= radius) taken_[layout.CellAt(point)] = true;
  });
}

void Planner::Reserve(const Rect& area, IslandLayout::Use use) {
  Probe(area, [&](Vec2 point) { layout.uses[layout.CellAt(point)] = use; });
}

void Planner::BuildOver(const Spot& spot, Vec2 size) {
  const Quat rotation = spot.Rotation();
  // `Probe` stops short of its upper bound, so one more step takes in the far edge: a width of 15
  // is probed from -7.5 to 7.5.
  Probe({-size / 2.0f, size / 2.0f + kProbeStep}, [&](Vec2 local) {
    layout.uses[layout.CellAt(OnMap(spot.position + rotation * Vec3(local.x, 0, local.y)))] = IslandLayout::Use::Built;
  });
}

void Planner::AddRoad(IslandLayout::Road road) {
  for (std::size_t i = 1; i < road.points.size(); ++i) {
    // A yaw of 0 faces along z, hence x before y in `atan2`: a stretch along (10, 0) gets 90
    // degrees.
    const Vec2 along = road.points[i] - road.points[i - 1];
    BuildOver({layout.OnGround(road.points[i] - along / 2.0f), glm::degrees(std::atan2(along.x, along.y))},
              {road.width, glm::length(along)});
  }
  layout.roads.push_back(std::move(road));
}

void Planner::AddBreakable(BreakableKind kind, const Spot& spot, float scale, int house) {
  layout.breakables.push_back({fmt::format("{} {}", NameOf(kind), layout.breakables.size()), kind, spot, scale, house});
  KeepClear(OnMap(spot.position), IsTree(kind) ? 7 : 5);
}

void Planner::AddScenery(SceneryKind kind, const Spot& spot, float scale) {
  layout.scenery.push_back({kind, spot, scale});
  const std::optional<Block>& solid = ModelOf(kind).solid;
  KeepClear(OnMap(spot.position), solid ? std::max(solid->size.x * scale, 3.0f) : 3);
}

Vec2 Planner::Near(Vec2 center, float radius) {
  const float angle = random.Float(0, 2 * kPi);
  // The root keeps points from crowding the middle: a draw of 0.25 gives half the radius, which
  // encloses a quarter of the area.
  return center + Vec2(std::cos(angle), std::sin(angle)) * radius * std::sqrt(random.Float(0, 1));
}

}  // namespace zd
