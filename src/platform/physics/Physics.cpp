/*
 * Answers ray, overlap and ground-height queries, and runs the physics part of the fixed step. Ray
 * and overlap queries take candidates from the spatial index and then test each one's world shape.
 * In a step the bodies move before the triggers are checked, so triggers see them where they ended
 * up.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/geometry/Heightfield.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Dynamics.h"
#include "platform/scene/Object.h"

namespace zd {
namespace {

bool Admits(const RayFilter& filter, const Collider& collider) {
  const Object& object = collider.Self();
  // Layers are bits of a mask: an object on layer 3 needs the bit worth 8.
  return (filter.layers >> object.Layer() & 1) && !(filter.ignore && object.IsWithin(*filter.ignore)) &&
         !(filter.sceneryOnly && collider.IsMobile());
}

}  // namespace

Physics::Physics() = default;

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, const RayFilter& filter) {
  return Linecast(origin, origin + Normalized(direction) * length, filter);
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, const RayFilter& filter) {
  const float length = glm::distance(from, to);
  // A line without length, or with an end that is not finite, hits nothing.
  if (length == 0 || !std::isfinite(length)) return std::nullopt;
  std::optional<RayHit> nearest;
  for (Collider* collider : index_.Along(from, to)) {
    if (!Admits(filter, *collider)) continue;
    const std::optional<Impact> impact = collider->WorldShape().Cast(from, to);
    if (!impact) continue;
    // Cutting the line at each hit keeps later hits no farther away, and later fractions are of
    // the shorter line. On a line of 10, a hit at 0.5 leaves 5, and a next one at 0.4 is 2 from
    // the start.
    to = glm::mix(from, to, impact->fraction);
    nearest = {&collider->Self(), collider, to, impact->normal, glm::distance(from, to)};
  }
  return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius) {
  const Volume sphere = Volume::Sphere(center, radius);
  std::vector<Collider*> found = SolidsNear(sphere.Extent());
  index_.Near(sphere.Extent(), ColliderIndex::Kind::Trigger, found);
  // The index was asked about the sphere's box, whose corners reach beyond the sphere.
  std::erase_if(found, [&](const Collider* collider) { return !collider->WorldShape().Touches(sphere); });
  return found;
}

std::optional<float> Physics::TerrainHeight(Vec3 point) const {
  for (const Heightfield* terrain : terrains_) {
    // Where terrains overlap, the one enabled first answers.
    if (terrain->Covers(point.x, point.z)) return terrain->HeightAt(point.x, point.z);
  }
  return std::nullopt;
}

std::vector<Collider*> Physics::SolidsNear(const Bounds& area) {
  std::vector<Collider*> found;
  index_.Near(area, ColliderIndex::Kind::Solid, found);
  return found;
}

void Physics::Run(Phase phase) {
  if (phase != Phase::FixedStep) return;
  if (dynamics_) dynamics_->Step();
  triggers_.Step(index_);
}

}  // namespace zd
