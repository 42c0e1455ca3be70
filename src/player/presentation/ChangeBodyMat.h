#pragma once

#include "platform/render/MeshRenderer.h"

namespace zd {

/// Gives the renderer on its object the team colours of Vorezod Ured.
class ChangeBodyMat final : public Component {
 public:
  void SetRed() { Put(kOwnSlot, Red); }
  void SetOregnal() { Put(kOwnSlot, OregnalMat); }
  /// Draws the body once more in this material; an empty one ends that.
  void SetOverlay(MaterialRef overlay) { Put(kOverlaySlot, std::move(overlay)); }

  MaterialRef OregnalMat;  ///< The object's own.
  MaterialRef Red;         ///< The enemy tint.

 private:
  static constexpr std::size_t kOwnSlot = 0, kOverlaySlot = 1;

  void Put(std::size_t slot, MaterialRef material) {
    auto& materials = Self().Get<MeshRenderer>().materials;
    if (slot < materials.size()) materials[slot] = std::move(material);
  }
};

}  // namespace zd
