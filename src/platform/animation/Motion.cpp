/*
 * Builds blends of clips and works out how much each clip counts at given parameter values.
 * SecondsAt uses the same weights as the pose, so the run's length follows the mix.
 */
#include "platform/animation/Motion.h"

#include <algorithm>
#include <stdexcept>

namespace zd {

Motion Motion::Blend(std::string parameter, std::vector<Point> points) {
  // Weights is an array of fixed size, so more points would write past its end.
  if (points.size() > kMaxClips) throw std::logic_error("Too many clips are blended by " + parameter);
  Motion motion;
  motion.parameters = {std::move(parameter)};
  motion.points = std::move(points);
  return motion;
}

Motion Motion::Blend(std::string xParameter, std::string yParameter, std::vector<Point> points) {
  Motion motion = Blend(std::move(xParameter), std::move(points));
  motion.parameters.push_back(std::move(yParameter));
  return motion;
}

// Gradient bands: a clip fades out along the line to each other clip. On one axis this is plain interpolation.
Motion::Weights Motion::WeightsAt(Vec2 at) const {
  Weights weights{};
  float total = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    float weight = 1;
    for (const Point& other : points) {
      const Vec2 line = other.at - points[i].at;
      // With clips at 0 and 1, a value of 0.25 gives 0.75 and 0.25; a value of 2 gives 0 and 1.
      // Points at the same place are skipped, as their line has no length, and end up with equal
      // shares.
      if (line != Vec2(0)) weight = std::min(weight, 1 - glm::dot(at - points[i].at, line) / glm::dot(line, line));
    }
    total += weights[i] = std::max(weight, 0.0f);
  }
  // The total can't be 0 here: the point nearest to `at` keeps a weight of at least 0.5.
  for (size_t i = 0; i < points.size(); ++i) weights[i] /= total;
  return weights;
}

float Motion::SecondsAt(Vec2 at) const {
  const Weights weights = WeightsAt(at);
  float seconds = 0;
  for (size_t i = 0; i < points.size(); ++i) seconds += weights[i] * points[i].clip.Seconds();
  // LayerPlayer divides by this, so it must not be 0.
  return seconds > 0 ? seconds : 1;
}

}  // namespace zd
