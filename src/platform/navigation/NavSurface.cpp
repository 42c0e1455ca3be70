/*
 * Answers nearest-point and path questions on a shared mesh. Locate first ties a point to a
 * polygon, then FindPath searches for a chain of polygons and pulls it tight into corners. A
 * Detour query keeps working state between calls, so each surface has its own while the mesh stays
 * constant.
 */
#include "platform/navigation/NavSurface.h"

#include <DetourNavMeshQuery.h>

#include <array>

#include "platform/scene/Log.h"

namespace zd {
namespace {

constexpr int kSearchNodes = 2048;
constexpr int kMostPolygons = 512;
constexpr Vec3 kCloseBy{3, 6, 3};
constexpr Vec3 kFarOff{60, 2000, 60};  // For a goal in the air, or out at sea.

struct Spot {
  dtPolyRef polygon = 0;
  Vec3 point;
};

// `reach` is half the size of the search box on each axis. The polygon stays 0 if the box holds
// none.
Spot Locate(const dtNavMeshQuery& query, Vec3 point, Vec3 reach) {
  const dtQueryFilter anything;
  Spot spot;
  query.findNearestPoly(&point.x, &reach.x, &anything, &spot.polygon, &spot.point.x);
  return spot;
}

Spot Locate(const dtNavMeshQuery& query, Vec3 point) {
  // The small box goes first, as the large one may cover far more polygons.
  const Spot close = Locate(query, point, kCloseBy);
  return close.polygon ? close : Locate(query, point, kFarOff);
}

}  // namespace

NavSurface::NavSurface(NavMeshRef mesh) : mesh_(std::move(mesh)) {
  if (!mesh_) Fail("A navigation surface needs a mesh");
}

NavSurface::~NavSurface() = default;

std::optional<Vec3> NavSurface::Nearest(Vec3 point, float reach) {
  const Spot spot = Locate(Query(), point, Vec3(reach));
  // The search covers a box, not a ball: with a reach of 2, a point 2 off in both x and z is about
  // 2.83 away and is refused.
  if (!spot.polygon || glm::distance(spot.point, point) > reach) return std::nullopt;
  return spot.point;
}

NavSurface::Path NavSurface::FindPath(Vec3 from, Vec3 to) {
  const dtNavMeshQuery& query = Query();
  const Spot start = Locate(query, from), end = Locate(query, to);
  if (!start.polygon || !end.polygon) return {};

  const dtQueryFilter anything;
  std::array<dtPolyRef, kMostPolygons> polygons;
  int count = 0;
  const dtStatus status = query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &anything,
                                         polygons.data(), &count, kMostPolygons);
  if (count == 0) return {};

  Vec3 last = end.point;
  // When the goal cannot be reached, the chain ends at the polygon found nearest to it, so the
  // goal is pulled onto that one.
  query.closestPointOnPoly(polygons[count - 1], &end.point.x, &last.x, nullptr);
  // A tight path bends at most once per crossing between polygons, so two more than the polygons
  // leaves room for both ends.
  Path path{std::vector<Vec3>(count + 2), dtStatusDetail(status, DT_OUT_OF_NODES | DT_BUFFER_TOO_SMALL)};
  int cornerCount = 0;
  query.findStraightPath(&start.point.x, &last.x, polygons.data(), count, &path.corners.front().x, nullptr, nullptr,
                         &cornerCount, path.corners.size());
  path.corners.resize(cornerCount);
  // A chain that did reach the goal's polygon is complete, whatever limit the search met.
  path.cutShort &= polygons[count - 1] != end.polygon;
  return path;
}

dtNavMeshQuery& NavSurface::Query() {
  if (!query_) {
    query_ = std::make_unique<dtNavMeshQuery>();
    query_->init(&mesh_->Tiles(), kSearchNodes);
  }
  return *query_;
}

}  // namespace zd
