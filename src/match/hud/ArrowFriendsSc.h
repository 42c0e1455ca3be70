#pragma once

#include <array>

#include "common/Tags.h"
#include "platform/scene/Object.h"

namespace zd {

/// A squad-mate's arrow on the minimap and on the big map, in the colour of his number.
class ArrowFriendsSc final : public Component {
 public:
  /// From 1; 0 shows none.
  void WhatNumberwant(int number) {
    for (int i = 0; i < tags::kSquadSize; ++i) {
      MiniArrow[i]->SetActive(i + 1 == number);
      BigArrow[i]->SetActive(i + 1 == number);
    }
  }

  std::array<Handle<Object>, tags::kSquadSize> MiniArrow, BigArrow;
};

}  // namespace zd
