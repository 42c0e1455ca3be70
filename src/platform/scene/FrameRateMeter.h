#pragma once

#include "platform/scene/Clock.h"

namespace zd {

/// The frame rate, smoothed over about ten frames.
class FrameRateMeter {
 public:
  /// Call once a frame.
  void Measure(const Clock& clock) { frameTime_ += (clock.unscaledDeltaTime - frameTime_) * kSmoothing; }
  /// Frames a second; 0 before the first measure.
  float PerSecond() const { return frameTime_ > 0 ? 1 / frameTime_ : 0; }
  /// The same with the fraction dropped.
  int WholePerSecond() const { return static_cast<int>(PerSecond()); }

 private:
  static constexpr float kSmoothing = 0.1f;

  float frameTime_ = 0;
};

}  // namespace zd
