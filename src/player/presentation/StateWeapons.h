#pragma once

#include "player/presentation/LocalPose.h"

namespace zd {

/// Gives the weapon holder, which it is on, its pose at rest.
class StateWeapons final : public Component {
 public:
  static constexpr LocalPose kAtRest{{0.018f, 0.082f, 0.087f}, {48.862f, 21.121f, -131.377f}};

  void ideawithweapon() { kAtRest.ApplyTo(Self()); }
};

}  // namespace zd
