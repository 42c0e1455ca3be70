#pragma once

#include "platform/math/Math.h"

namespace zd {

/// Seconds that fall with the frames and are read rounded: one that fires at 0 does so with half a second left.
struct Countdown {
  /// Lowers it, and returns the whole seconds left.
  int Advance(float deltaTime) { return RoundToInt(seconds -= deltaTime); }

  float seconds;
};

}  // namespace zd
