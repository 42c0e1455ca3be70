#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace zd {

/// What OnCollisionEnter is told.
struct Collision {
  Object& other;
  Vec3 point;
  Vec3 normal;  ///< Away from `other`.
};

/// Lets its object fall, bounce and roll, in the shape of the object's first collider. However fast, it does not pass
/// through walls. The object may also be moved directly, and then reports what lay in its way.
///
/// It passes through any character that it started in: the one who threw it. Fields may be changed at any time.
class RigidBody final : public Component {
 public:
  /// Pushes throughout the next physics step.
  void AddForce(Vec3 force);

  void OnEnable() override;
  void OnDisable() override;

  Vec3 velocity{0};
  float mass = 1;
  float bounciness = 0.3f;
  float drag = 0;            ///< The share of its speed that it loses in a second.
  float angularDrag = 0.9f;  ///< Likewise of its spin: this is what stops a ball from rolling.
  bool useGravity = true;
  bool freezeRotation = false;
};

}  // namespace zd
