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
};

/// Dresses the jointed renderer on its object in one outfit at a time, so that an outfit not worn costs nothing.
class Mannequin final : public Component {
 public:
  explicit Mannequin(std::span<const Outfit> outfits) : selectorArr(outfits) {}

  /// False, with nothing changed, if no outfit has that number.
  bool Wear(int number);
  std::optional<int> Worn() const { return worn_; }

  const std::span<const Outfit> selectorArr;  ///< By outfit number.

 private:
  std::optional<int> worn_;
};

}  // namespace zd
