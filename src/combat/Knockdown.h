#pragma once

#include "player/AvatarPart.h"

namespace zd {

/// Being knocked down: bleeding out, revive and death.
class Knockdown : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  bool IsChicken = false;  ///< Knocked down.
};

}  // namespace zd
