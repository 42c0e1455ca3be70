/*
 * Shows either the simple mesh or the object's own renderer, by the distance to the camera.
 */
#include "world/detail/FarAndNear.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Client.h"
#include "world/Showing.h"

namespace zd {
namespace {

constexpr float kFirstCheck = 10;
constexpr float kIdleSeconds = 20;
constexpr float kHouseGroupLimit = 140;
constexpr float kLongLimit = 100;
constexpr float kShortLimit = 45;

}  // namespace

void FarAndNear::Start() { StartChecks(kFirstCheck, GetClient().random.Float(1, 2), kIdleSeconds); }

void FarAndNear::CheckFar(Vec3 cameraPosition) {
  const Object& reference = IsGroundHouses ? *WhereIsGroundHouses : Self();
  // At 70 units a plain object is already far, and one that needs more distance is not.
  const float limit = IsGroundHouses ? kHouseGroupLimit : NeedMoreDistance ? kLongLimit : kShortLimit;
  const bool far = glm::distance(reference.Position(), cameraPosition) > limit;
  SetActive(SmallMesh, far);
  // After a hit the own renderer stays off even near by.
  Enable<MeshRenderer>(Self(), !far && !IsObjectGetHit);
}

}  // namespace zd
