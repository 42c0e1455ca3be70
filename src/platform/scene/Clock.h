#pragma once

#include <cstdint>

namespace zd {

/// One client's time, in seconds. It moves only when the client runs a frame.
struct Clock {
  static constexpr float kFixedStep = 0.02f;
  /// A longer frame counts as this long, so that a stall does not throw things through walls.
  static constexpr float kLongestFrame = 0.25f;

  double time = 0;  ///< Game time, which follows `timeScale`.
  double unscaledTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;  ///< As measured: neither scaled nor clamped.
  float timeScale = 1;
  std::uint64_t frameCount = 0;
};

}  // namespace zd
