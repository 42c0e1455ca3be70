#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace zd {

/// Keyframes for the transforms ("bones") below an animated object, which are named as their objects are.
///
/// Keys are relative to the pose that a bone was built in, and are spread evenly over the clip unless `times` gives
/// each one's place from 0 to 1. A looping clip returns to its first key by itself. The bone "" is the object itself.
///
///     Clip::Loop(0.6f).Turn("LeftLeg", {{40, 0, 0}, {-40, 0, 0}}).Move("Hips", {{0, -0.2f, 0}})
class Clip {
 public:
  enum class Channel { Position, Rotation, Scale };

  struct Track {
    std::string bone;
    Channel channel;
    std::vector<Vec3> keys;
    std::vector<float> times;
  };

  static Clip Once(float seconds) { return {seconds, false}; }
  static Clip Loop(float seconds) { return {seconds, true}; }

  /// Adds offsets to the bone's local position. Like Turn and Scale, it replaces an earlier track of the same kind.
  Clip& Move(std::string bone, std::vector<Vec3> offsets, std::vector<float> times = {});
  /// Turns the bone by Euler angles in degrees; 0 to 360 is a whole turn.
  Clip& Turn(std::string bone, std::vector<Vec3> angles, std::vector<float> times = {});
  /// Multiplies the bone's local scale.
  Clip& Scale(std::string bone, std::vector<Vec3> factors, std::vector<float> times = {});
  /// Takes over every track of another clip, such as a pose of the arms that several clips share.
  Clip& With(const Clip& other);
  /// Goes from key to key at a constant rate instead of along a smooth curve.
  Clip& Linear();

  float Seconds() const { return seconds_; }
  const std::vector<Track>& Tracks() const { return tracks_; }
  /// The value of one of this clip's tracks; `progress` counts whole runs of the clip.
  Vec3 Sample(const Track& track, float progress) const;

 private:
  Clip(float seconds, bool loops) : seconds_(seconds), loops_(loops) {}
  Clip& Add(Track track);

  float seconds_;
  bool loops_;
  bool linear_ = false;
  std::vector<Track> tracks_;
};

/// The value of a channel that leaves a bone as it was built.
inline Vec3 RestValue(Clip::Channel channel) { return Vec3(channel == Clip::Channel::Scale ? 1 : 0); }

}  // namespace zd
