#pragma once

#include <array>
#include <optional>
#include <string>

#include "player/AvatarPart.h"

namespace zd {

/// What a player carries.
class Inventory : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  /// The weapon number of the gun in hand.
  std::optional<int> DrawnGun() const { return drawnSlot ? BagWharHave[*drawnSlot] : std::nullopt; }
  /// No slot counts as drawn any more, and none is highlighted.
  void ClearDrawnSlot() { drawnSlot.reset(); }

  std::array<std::optional<int>, 2> BagWharHave;  ///< The weapon number of the gun in each slot.
  std::optional<int> drawnSlot;
  std::string WhatIsScope = "none";  ///< "none", "3" or "6".
};

}  // namespace zd
