#pragma once

#include <array>

#include "common/Tags.h"
#include "platform/scene/Component.h"

namespace zd {

class AnchoredRect;

/// The coloured number over a squad-mate, which keeps to the screen's edge when he is out of view.
class TextWor final : public Component {
 public:
  /// From 1; 0 shows none.
  void WhatNumberwant(int number);

  void LateUpdate() override;

  std::array<Handle<AnchoredRect>, tags::kSquadSize> markers;  ///< Yellow, orange, blue and green.

 private:
  int whatNumber = 0;
};

}  // namespace zd
