#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/scene/Component.h"

namespace zd {

/// What a figure looks like.
struct Outfit {
  std::vector<MeshRef> limbs;  ///< One for each limb of the renderer but the last.
  MeshRef mask;                ///< For the last limb; empty if the face is bare.
  /// The same limbs, but with no hat or tall hair to poke through a helmet.
  std::vector<MeshRef> limbsUnderHelmet;
  MeshRef maskUnderHelmet;  ///< The mask, unless it is too big to wear under one.
};

/// Dresses the jointed renderer on its object in one outfit at a time, so that an outfit not worn costs nothing.
class Mannequin final : public Component {
 public:
  explicit Mannequin(std::span<const Outfit> outfits) : selectorArr(outfits) {}

  /// False, with nothing changed, if no outfit has that number.
  bool Wear(int number);
  std::optional<int> Worn() const { return worn_; }
  /// Holds for later outfits too.
  void MakeRoomForHelmet(bool helmeted);

  const std::span<const Outfit> selectorArr;  ///< By outfit number.

 private:
  std::optional<int> worn_;
  bool helmeted_ = false;
};

}  // namespace zd
