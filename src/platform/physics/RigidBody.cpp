/*
 * Enrols the body with its client's Dynamics while it is enabled, and turns forces into changes of
 * velocity.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/Dynamics.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Client.h"

namespace zd {

// Calls within a step add up in `velocity`; a mass of 2 halves the change.
void RigidBody::AddForce(Vec3 force) { velocity += force / mass * Clock::kFixedStep; }

void RigidBody::OnEnable() {
  Physics& physics = GetClient().Get<Physics>();
  if (!physics.dynamics_) physics.dynamics_ = std::make_unique<Dynamics>(physics, physics.triggers_);
  physics.dynamics_->Add(*this);
}

void RigidBody::OnDisable() { GetClient().Get<Physics>().dynamics_->Remove(*this); }

}  // namespace zd
