/*
 * Picks one of three house meshes on each distance check, and hides the furniture from the medium
 * range on.
 */
#include "world/detail/LodForHouses.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Client.h"
#include "world/Showing.h"

namespace zd {
namespace {

constexpr float kFirstCheck = 7;
constexpr float kMediumFrom = 200;
constexpr float kSmallFrom = 500;

}  // namespace

void LodForHouses::Start() { StartChecks(kFirstCheck, GetClient().random.Float(1, 2)); }

void LodForHouses::CheckFar(Vec3 cameraPosition) {
  const float distance = glm::distance(Self().Position(), cameraPosition);
  const bool standing = !DontShowAnyThingBuldDestory;
  Enable<MeshRenderer>(Self(), standing && distance < kMediumFrom);
  // The ranges share their bounds without overlap: exactly 200 is medium and exactly 500 small.
  Enable<MeshRenderer>(MediemMesh, standing && distance >= kMediumFrom && distance < kSmallFrom);
  Enable<MeshRenderer>(SmallMesh, standing && distance >= kSmallFrom);

  const bool hideThings = standing && distance >= kMediumFrom;
  // The furniture is touched only when the state flips, not on each check.
  if (std::exchange(IsThingHide, hideThings) != hideThings) SetAllActive(OthersthingsInHouses, !hideThings);
}

}  // namespace zd
