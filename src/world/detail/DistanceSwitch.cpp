/*
 * Calls CheckFar on a repeating timer, and skips the ticks that come too early, lack a camera or
 * find the object inactive.
 */
#include "world/detail/DistanceSwitch.h"

#include "platform/render/Camera.h"

namespace zd {

void DistanceSwitch::StartChecks(float firstDelay, float period, float idleSeconds) {
  if (!main) main = Camera::Main(GetScene());
  timers.After(idleSeconds, "CanStart", [this] { canIStartNow_ = true; });
  timers.Every(firstDelay, period, "CheckFar", [this] {
    if (canIStartNow_ && main && Self().IsActive()) CheckFar(main->Self().Position());
  });
}

}  // namespace zd
