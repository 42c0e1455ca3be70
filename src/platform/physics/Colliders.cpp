#include "platform/physics/Colliders.h"

#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"

namespace zd {

Shape BoxCollider::WorldShape() const {
  return {Shape::Kind::Box, Self().TransformPoint(center), Self().Rotation(), glm::abs(size * Self().Scale()) * 0.5f};
}

Shape SphereCollider::WorldShape() const {
  const Vec3 scale = glm::abs(Self().Scale());
  return Shape::Sphere(Self().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

Shape MeshCollider::WorldShape() const {
  return {Shape::Kind::Mesh, Self().TransformPoint(center), Self().Rotation(), Self().Scale(), mesh_.get()};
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
  World().terrains_.erase(std::ranges::find(World().terrains_, ground_->Field()));
}

}  // namespace zd
