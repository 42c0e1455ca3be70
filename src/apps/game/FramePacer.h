#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace zd {

/// Measures frames on the real clock and holds them to a rate.
class FramePacer {
 public:
  /// The seconds since the last lap.
  float Lap() {
    const Time::time_point now = Time::now();
    return std::chrono::duration<float>(now - std::exchange(lastLap_, now)).count();
  }

  /// Time lost in a slow frame is not made up by hurrying the next ones.
  void WaitForNextFrame(int framesASecond) {
    due_ = std::max(due_ + Time::duration(std::chrono::seconds(1)) / framesASecond, Time::now());
    std::this_thread::sleep_until(due_);
  }

 private:
  using Time = std::chrono::steady_clock;

  Time::time_point lastLap_ = Time::now();
  Time::time_point due_ = lastLap_;
};

}  // namespace zd
