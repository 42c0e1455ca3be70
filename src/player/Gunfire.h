#pragma once

#include "player/AvatarPart.h"

namespace zd {

/// The owner's gunfire: aiming, visible shots and damage ticks.
class Gunfire : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  bool IsAutoFire = true;  ///< The gun fires by itself while an enemy is under the crosshair.
};

}  // namespace zd
