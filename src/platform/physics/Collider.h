#pragma once

#include "platform/physics/Volume.h"
#include "platform/scene/Component.h"

struct btDbvtNode;

namespace zd {

class Physics;

/// The base of the solid and trigger volumes in Colliders.h. One follows its object's place, scale and activation,
/// and costs nothing while those stay the same.
///
/// A trigger stops nothing and is missed by casts. When a character or a rigid body enters, stays in or leaves it,
/// the running components of both objects are told. No exit is reported when either is disabled or destroyed.
class Collider : public Component {
 public:
  virtual Volume WorldShape() const = 0;
  /// Call this after changing a field of a collider that is already in use.
  void Reshape();
  /// It belongs to a character or a rigid body rather than to the scenery.
  bool IsMobile() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override { Reshape(); }

  Vec3 center{0};
  bool isTrigger = false;

 protected:
  /// A capsule or cylinder along the object's y axis; `height` is from end to end, before the object's scale.
  Volume Upright(Volume::Kind kind, float radius, float height) const;
  Physics& World() const { return *physics_; }

 private:
  friend class ColliderIndex;

  Physics* physics_ = nullptr;
  btDbvtNode* leaf_ = nullptr;
  int staleSlot_ = -1;
  bool filedAsTrigger_ = false;
};

}  // namespace zd
