#pragma once

#include <algorithm>

#include "platform/scene/Clock.h"

namespace zd {

/// The frame rate, smoothed over about ten frames.
class FrameRateMeter {
 public:
  void Measure(const Clock& clock) { frameTime_ += (clock.unscaledDeltaTime - frameTime_) * kSmoothing; }
  int PerSecond() const { return static_cast<int>(1 / std::max(frameTime_, kShortestFrame)); }

 private:
  static constexpr float kSmoothing = 0.1f;
  static constexpr float kShortestFrame = 1e-6f;

  float frameTime_ = 0;
};

}  // namespace zd
