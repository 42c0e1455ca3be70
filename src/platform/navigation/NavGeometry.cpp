/*
 * Gathers the triangles of the immobile colliders found in a box reaching 1e9 units each way into
 * one list.
 */
#include "platform/navigation/NavGeometry.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Client.h"

namespace zd {

std::vector<Vec3> CollectNavGeometry(Client& client, const std::function<bool(const Object&)>& include) {
  constexpr Bounds kEverywhere{Vec3(-1e9f), Vec3(1e9f)};
  std::vector<Vec3> corners;
  for (const Collider* solid : client.Get<Physics>().SolidsNear(kEverywhere)) {
    // `include` is tested before the call because calling an empty std::function throws.
    if (solid->IsMobile() || (include && !include(solid->Self()))) continue;
    const Volume shape = solid->WorldShape();
    shape.Triangulate(Grown(shape.Extent(), 1), corners);
  }
  return corners;
}

}  // namespace zd
