/*
 * Shows a list of objects up to 120 units from the camera and hides them beyond. Ticks start at 10
 * s but have no effect before 20 s.
 */
#include "world/detail/HideObjectWhenFarOfCam.h"

#include "platform/scene/Client.h"
#include "world/Showing.h"

namespace zd {
namespace {

constexpr float kFirstCheck = 10;
constexpr float kIdleSeconds = 20;
constexpr float kLimit = 120;

}  // namespace

void HideObjectWhenFarOfCam::Start() { StartChecks(kFirstCheck, GetClient().random.Int(3, 5), kIdleSeconds); }

void HideObjectWhenFarOfCam::CheckFar(Vec3 cameraPosition) {
  SetAllActive(ObjectMustHideWhenFar, glm::distance(Self().Position(), cameraPosition) <= kLimit);
}

}  // namespace zd
