/*
 * Matches a component's callbacks to its enabled flag and its object's state, with Refresh as the
 * one place that makes the switch.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Client.h"

namespace zd {

Scene& Component::GetScene() const { return client_->scene; }

float Component::DeltaTime() const { return client_->clock.deltaTime; }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::StartRoutine(Routine routine) {
  if (object_->IsActive()) GetScene().scheduler_.Start(*this, std::move(routine));
}

void Component::Refresh() {
  if (!awake_) {
    if (!object_->IsActive() || GetScene().IsBuilding()) return;
    // Set before the call, so that SetEnabled within Awake does not wake it twice.
    awake_ = true;
    Awake();
  }
  // Read after Awake, which may have changed either.
  const bool run = enabled_ && object_->IsActive();
  if (run == running_) return;
  running_ = run;
  if (run) {
    GetScene().Schedule(*this);
    OnEnable();
  } else {
    GetScene().Unschedule(*this);
    OnDisable();
  }
}

}  // namespace zd
