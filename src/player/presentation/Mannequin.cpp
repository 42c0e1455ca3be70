/*
 * Swaps the meshes of one renderer's limbs, remembering outfit and helmet so that a change of
 * either redresses the figure.
 */
#include "player/presentation/Mannequin.h"

#include "platform/render/MeshRenderer.h"

namespace zd {

bool Mannequin::Wear(int number) {
  if (number < 0 || number >= std::ssize(selectorArr)) return false;
  const Outfit& outfit = selectorArr[number];
  auto& limbs = Self().Get<MeshRenderer>().limbs;
  const auto& meshes = helmeted_ ? outfit.limbsUnderHelmet : outfit.limbs;
  const MeshRef& mask = helmeted_ ? outfit.maskUnderHelmet : outfit.mask;
  // With five limbs and four meshes, limbs 0 to 3 take the meshes and limb 4 the mask.
  for (std::size_t i = 0; i < limbs.size(); ++i) limbs[i].mesh = i < meshes.size() ? meshes[i] : mask;
  worn_ = number;
  return true;
}

void Mannequin::MakeRoomForHelmet(bool helmeted) {
  helmeted_ = helmeted;
  if (worn_) Wear(*worn_);
}

}  // namespace zd
