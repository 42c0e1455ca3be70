#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/ColliderIndex.h"
#include "platform/physics/Triggers.h"
#include "platform/scene/System.h"

namespace zd {

class Dynamics;
class Object;
struct Heightfield;

struct RayHit {
  Object* object;
  Collider* collider;
  Vec3 point;
  Vec3 normal;
  float distance;
};

/// What a cast may hit. Triggers it never does, nor a box, sphere, capsule or cylinder that it starts in.
struct RayFilter {
  const Object* ignore = nullptr;  ///< Along with everything below it.
  uint32_t layers = ~0u;           ///< One bit for each layer.
  bool sceneryOnly = false;        ///< Passes through characters and rigid bodies.
};

/// One client's colliders and the questions asked of them: `client.Get<Physics>()`.
class Physics final : public System {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  Physics();
  ~Physics() override;

  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, const RayFilter& filter = {});
  std::optional<RayHit> Linecast(Vec3 from, Vec3 to, const RayFilter& filter = {});
  /// Every collider that reaches into the sphere, triggers included.
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius);
  /// The height of the terrain above or below a point, if there is any.
  std::optional<float> TerrainHeight(Vec3 point) const;
  /// The solid colliders that may reach into a box.
  std::vector<Collider*> SolidsNear(const Bounds& area);

  void Run(Phase phase) override;

 private:
  friend class CharacterController;
  friend class Collider;
  friend class RigidBody;
  friend class TerrainCollider;

  ColliderIndex index_;
  Triggers triggers_;
  std::vector<const Heightfield*> terrains_;
  std::unique_ptr<Dynamics> dynamics_;  ///< Made for the first rigid body.
};

}  // namespace zd
