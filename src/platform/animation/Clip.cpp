/*
 * Holds the keyframe tracks of a clip and works out a track's value at a given progress. Move,
 * Turn, Scale and With all go through Add, which fills in or checks the times and closes loops.
 * Sample relies on this: a track has at least one key, and as many times as keys, each later than
 * the last.
 */
#include "platform/animation/Clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zd {
namespace {

/// The curve's slope at a key between two slopes. It is flat at a turning point, so the curve never overshoots.
Vec3 SlopeBetween(Vec3 before, Vec3 after) {
  Vec3 slope(0);
  for (int axis = 0; axis < 3; ++axis) {
    const float product = before[axis] * after[axis];
    // The harmonic mean, which stays near the gentler slope: 1 and 3 give 2 * 3 / 4 = 1.5. Slopes
    // of opposite signs, or a slope of zero, leave 0.
    if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return slope;
}

}  // namespace

Clip& Clip::Move(std::string bone, std::vector<Vec3> offsets, std::vector<float> times) {
  return Add({std::move(bone), Channel::Position, std::move(offsets), std::move(times)});
}

Clip& Clip::Turn(std::string bone, std::vector<Vec3> angles, std::vector<float> times) {
  return Add({std::move(bone), Channel::Rotation, std::move(angles), std::move(times)});
}

Clip& Clip::Scale(std::string bone, std::vector<Vec3> factors, std::vector<float> times) {
  return Add({std::move(bone), Channel::Scale, std::move(factors), std::move(times)});
}

Clip& Clip::With(const Clip& other) {
  for (const Track& track : other.tracks_) Add(track);
  return *this;
}

Clip& Clip::Linear() {
  linear_ = true;
  return *this;
}

Clip& Clip::Add(Track track) {
  const size_t count = track.keys.size();
  if (track.times.empty()) {
    // A loop leaves room for the way back to its first key: 4 keys come at 0, 0.25, 0.5 and 0.75,
    // but in a single run at 0, 1/3, 2/3 and 1.
    const float gaps = loops_ || count < 2 ? count : count - 1;
    for (size_t i = 0; i < count; ++i) track.times.push_back(i / gaps);
  }
  // Equal times are refused too, since Sample divides by the gap between neighbours.
  const bool rising = std::ranges::adjacent_find(track.times, std::greater_equal{}) == track.times.end();
  if (count == 0 || track.times.size() != count || !rising) {
    throw std::logic_error("The track of \"" + track.bone + "\" needs keys, each at a later time than the last");
  }
  // A track taken over from another loop already ends at 1 and is not closed twice.
  if (loops_ && track.times.back() < 1) {
    track.keys.push_back(track.keys.front());
    track.times.push_back(1);
  }
  std::erase_if(tracks_, [&](const Track& old) { return old.bone == track.bone && old.channel == track.channel; });
  tracks_.push_back(std::move(track));
  return *this;
}

Vec3 Clip::Sample(const Track& track, float progress) const {
  const auto& [bone, channel, keys, times] = track;
  const float time = loops_ ? progress - std::floor(progress) : progress;
  if (time <= times.front()) return keys.front();
  if (time >= times.back()) return keys.back();

  const int gaps = times.size() - 1;
  // The gap starts at the last key not later than `time`: with times 0, 0.5 and 1, a time of 0.5
  // gives gap 1. The returns above keep a key on either side.
  const int gap = std::ranges::upper_bound(times, time) - times.begin() - 1;
  const float width = times[gap + 1] - times[gap];
  const float t = (time - times[gap]) / width;
  if (linear_) return glm::mix(keys[gap], keys[gap + 1], t);

  const auto slope = [&](int index) {
    // Beyond its ends a single run counts as flat, while a loop wraps around: with 4 gaps, index
    // -1 becomes 3.
    if (!loops_ && (index < 0 || index >= gaps)) return Vec3(0);
    index = (index + gaps) % gaps;
    return (track.keys[index + 1] - track.keys[index]) / (track.times[index + 1] - track.times[index]);
  };
  // The slopes are per unit of progress, and the width converts them to the gap's own t.
  const Vec3 leaving = SlopeBetween(slope(gap - 1), slope(gap)) * width;
  const Vec3 arriving = SlopeBetween(slope(gap), slope(gap + 1)) * width;
  // A cubic Hermite curve. Its second term vanishes at t = 0 and t = 1, so it passes through both
  // keys.
  return glm::mix(keys[gap], keys[gap + 1], t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

}  // namespace zd
