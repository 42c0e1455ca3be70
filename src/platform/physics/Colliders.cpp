/*
 * Places box, sphere and mesh colliders in the world as a Volume, worked out from the object's
 * current transform on each call. The terrain collider also lists its heightfield with the physics
 * world while it is enabled, for height queries.
 */
#include "platform/physics/Colliders.h"

#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"

namespace zd {

Volume BoxCollider::WorldShape() const {
  // Box volumes hold half extents: size 2 under scale -3 gives 3.
  return {Volume::Kind::Box, Self().TransformPoint(center), Self().Rotation(), glm::abs(size * Self().Scale()) * 0.5f};
}

Volume SphereCollider::WorldShape() const {
  const Vec3 scale = glm::abs(Self().Scale());
  // The largest axis wins: radius 0.5 under scale (1, 2, 1) becomes 1.
  return Volume::Sphere(Self().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

Volume MeshCollider::WorldShape() const {
  return {Volume::Kind::Mesh, Self().TransformPoint(center), Self().Rotation(), Self().Scale(), mesh_.get()};
}

TerrainCollider::TerrainCollider(CollisionMeshRef ground) : ground_(std::move(ground)) {
  if (!ground_->Field()) Fail("A terrain collider needs a heightfield");
}

void TerrainCollider::OnEnable() {
  Collider::OnEnable();
  World().terrains_.push_back(ground_->Field());
}

void TerrainCollider::OnDisable() {
  Collider::OnDisable();
  // Takes out one entry only, so another enabled collider on the same ground keeps its own.
  World().terrains_.erase(std::ranges::find(World().terrains_, ground_->Field()));
}

}  // namespace zd
