#pragma once

#include <memory>
#include <vector>

#include "platform/math/Math.h"

namespace zd {

class Collider;
class Object;
class Physics;
class RigidBody;
class Triggers;

/// Simulates the rigid bodies. Bullet's world holds only them and the solids near them, so that a step costs the same
/// on any map.
class Dynamics {
 public:
  Dynamics(Physics& physics, Triggers& triggers);
  ~Dynamics();

  void Add(RigidBody& body);
  void Remove(const RigidBody& body);
  void Step();

 private:
  struct World;
  struct Body;
  struct Neighbour;

  struct Touch {
    Object* self;
    Object* other;
    Vec3 point, normal;
  };

  void Prepare(Body& body);
  void FollowDirectMove(Body& body);
  void InviteNeighbours(Body& body);
  void Invite(Collider& solid);
  void CollectTouches();
  void ReportNewTouches();

  Physics& physics_;
  Triggers& triggers_;
  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<Body>> bodies_;
  std::vector<std::unique_ptr<Neighbour>> neighbours_;
  std::vector<Touch> touches_;
};

}  // namespace zd
