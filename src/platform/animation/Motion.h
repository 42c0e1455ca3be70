#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/animation/Clip.h"

namespace zd {

/// What a state plays: nothing, one clip, or clips blended in step by one or two float parameters.
struct Motion {
  static constexpr size_t kMaxClips = 16;
  using Weights = std::array<float, kMaxClips>;

  /// A clip and the parameter values at which it plays alone.
  struct Point {
    Point(float x, Clip clip) : Point(x, 0, std::move(clip)) {}
    Point(float x, float y, Clip clip) : at(x, y), clip(std::move(clip)) {}

    Vec2 at;
    Clip clip;
  };

  /// Plays nothing, so the layers below show through.
  Motion() = default;
  Motion(Clip clip) : points{{0, std::move(clip)}} {}

  /// Blend("Speed_f", {{0, idle}, {1, run}})
  static Motion Blend(std::string parameter, std::vector<Point> points);
  /// Blend("leftright", "Speed_f", {{0, 0, idle}, {0, 1, run}, {1, 0, strafe}})
  static Motion Blend(std::string xParameter, std::string yParameter, std::vector<Point> points);

  /// Each clip's share at these parameter values. The shares add up to 1.
  Weights WeightsAt(Vec2 at) const;
  /// The length of one run at these parameter values; 1 s when there is no clip.
  float SecondsAt(Vec2 at) const;

  std::vector<std::string> parameters;
  std::vector<Point> points;
};

}  // namespace zd
