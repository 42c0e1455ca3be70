/*
 * Finds random spots by a ray from a child object, and places a copy only where the ray meets
 * terrain first.
 */
#include "world/detail/ScatterSpawner.h"

#include "common/Tags.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr float kProbeHeight = -1.3f;
constexpr float kProbeLength = 1000;

}  // namespace

bool ScatterSpawner::TryToPlace(const Template& recipe, Object* holder) {
  Random& random = GetClient().random;
  // The offset is local, so a scale of 40 spreads the tries 20 units to either side.
  poingCheker->SetLocalPosition({random.Float(-0.5f, 0.5f), kProbeHeight, random.Float(-0.5f, 0.5f)});
  const auto hit = GetClient().Get<Physics>().Raycast(poingCheker->Position(), poingCheker->Forward(), kProbeLength);
  if (!hit || hit->object->Tag() != tags::kTerrain) return false;
  GetScene().Instantiate(recipe, hit->point).SetParent(holder);
  return true;
}

}  // namespace zd
