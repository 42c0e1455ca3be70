/*
 * Keeps a collider filed in the physics index while it is enabled, and works out upright volumes
 * from the object's scale.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Client.h"
#include "platform/scene/Object.h"

namespace zd {

void Collider::Reshape() {
  // Before the first OnEnable physics_ is null and there is nothing to mark.
  if (IsRunning() && physics_) physics_->index_.MarkStale(*this);
}

bool Collider::IsMobile() const { return Self().FindInParents<CharacterController>() || Self().Find<RigidBody>(); }

void Collider::OnEnable() {
  physics_ = &GetClient().Get<Physics>();
  Reshape();
}

void Collider::OnDisable() { physics_->index_.Remove(*this); }

Volume Collider::Upright(Volume::Kind kind, float radius, float height) const {
  const Vec3 scale = glm::abs(Self().Scale());
  radius *= std::max(scale.x, scale.z);
  // Half of the straight part: at scale 1, height 6 and radius 1 give 2 for a capsule, 3 for a
  // cylinder.
  const float straight = height * scale.y / 2 - (kind == Volume::Kind::Capsule ? radius : 0);
  return {kind, Self().TransformPoint(center), Self().Rotation(), {radius, std::max(straight, 0.0f), radius}};
}

}  // namespace zd
