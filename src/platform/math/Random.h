#pragma once

#include <cstdint>
#include <iterator>

#include "platform/math/Bounds.h"

namespace zd {

/// A random source that gives the same numbers for the same seed on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  /// Both bounds can come out.
  int Int(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
  }

  /// Both bounds can come out.
  float Float(float low, float high) { return low + (high - low) * (static_cast<float>(Next() >> 40) / 0xffffff); }

  Vec3 PointIn(const Bounds& box) {
    return {Float(box.min.x, box.max.x), Float(box.min.y, box.max.y), Float(box.min.z, box.max.z)};
  }

  bool Chance(float probability) { return Float(0, 1) < probability; }

  /// One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list[Int(0, static_cast<int>(std::size(list)) - 1)];
  }

 private:
  std::uint64_t state_;
};

}  // namespace zd
