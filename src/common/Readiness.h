#pragma once

namespace zd {

/// The gate of an action with a cooldown: the action spends it, and it opens again when its countdown has run out.
class Readiness {
 public:
  explicit Readiness(float firstSeconds) : secondsLeft_(firstSeconds) {}

  bool IsReady() const { return ready_; }
  void Spend() { ready_ = false; }
  float SecondsLeft() const { return secondsLeft_; }

  /// Counts down while spent. True in the frame that opens it; the next cooldown then lasts `nextSeconds`.
  bool Advance(float deltaTime, float nextSeconds) {
    if (ready_ || (secondsLeft_ -= deltaTime) > 0) return false;
    secondsLeft_ = nextSeconds;
    return ready_ = true;
  }

 private:
  bool ready_ = true;
  float secondsLeft_;
};

}  // namespace zd
