#include "platform/net/TransformSync.h"

#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr float kTeleportSpeed = 300;  // Units a second.
constexpr float kFarthest = 1e6f;      // Between finite positions further apart, the way could still be infinite.

// The playhead keeps this many intervals behind a sample as it arrives, so that one lost sample does not stall it.
constexpr double kLagIntervals = 2;
constexpr double kMostLagIntervals = 5;
constexpr double kCatchUpShare = 0.1;  // Of the playhead's error, with each sample.
constexpr double kIntervalSmoothing = 0.1;
constexpr double kLongestInterval = 0.35;  // A longer gap means that the owner was at rest.
constexpr std::size_t kMostSamples = 16;

// Rotations travel as whole numbers: two bytes a component, or one for the zeros of an upright figure.
using PackedRotation = std::array<std::int32_t, 4>;
constexpr float kRotationSteps = 4096;

PackedRotation PackRotation(Quat rotation) {
  PackedRotation packed;
  for (int i = 0; i < 4; ++i) packed[i] = RoundToInt(rotation[i] * kRotationSteps);
  return packed;
}

Quat UnpackRotation(const PackedRotation& packed) {
  Quat rotation;
  for (int i = 0; i < 4; ++i) rotation[i] = static_cast<float>(packed[i]);
  return glm::normalize(rotation);
}

}  // namespace

void TransformSync::Awake() {
  view_ = Self().FindInParents<NetworkView>();
  if (!view_) FailMissing(typeid(NetworkView), "is missing on " + Self().Name());
  view_->Stream(*this, [this](StateStream& stream) { stream.IsWriting() ? Write(stream) : Read(stream); });
}

void TransformSync::Write(StateStream& stream) {
  const bool local = space_ == Space::Local;
  Vec3 position = local ? Self().LocalPosition() : Self().Position();
  PackedRotation rotation = PackRotation(local ? Self().LocalRotation() : Self().Rotation());
  if (written_ && glm::distance(position, written_->position) > kTeleportSpeed * (stream.Time() - written_->time)) {
    MarkTeleport();
  }
  written_ = Sample{stream.Time(), position};
  stream.Sync(position, rotation, teleports_);
}

void TransformSync::Read(StateStream& stream) {
  Sample sample{stream.Time()};
  PackedRotation rotation{};
  const std::uint8_t teleportsBefore = teleports_;
  stream.Sync(sample.position, rotation, teleports_);
  if (!stream.Ok()) return;
  sample.position = glm::clamp(sample.position, -kFarthest, kFarthest);
  sample.rotation = UnpackRotation(rotation);

  const double wanted = sample.time - kLagIntervals * interval_;
  if (stream.IsFirst() || samples_.empty() || teleports_ != teleportsBefore) {
    samples_ = {sample};
    playhead_ = wanted;
    return Place(sample.position, sample.rotation);
  }
  if (const double gap = sample.time - samples_.back().time; gap <= kLongestInterval) {
    interval_ += (gap - interval_) * kIntervalSmoothing;
  } else if (samples_.size() == 1) {
    samples_.back().time = sample.time - interval_;
    playhead_ = wanted;
  }
  playhead_ = std::max(playhead_ + (wanted - playhead_) * kCatchUpShare, sample.time - kMostLagIntervals * interval_);
  if (samples_.size() == kMostSamples) samples_.erase(samples_.begin());
  samples_.push_back(sample);
}

void TransformSync::Update() {
  if (samples_.size() < 2) return;
  if (view_->IsMine()) return samples_.clear();  // A room object that has just passed to this client.

  playhead_ = std::min(playhead_ + GetClient().clock.unscaledDeltaTime, samples_.back().time);
  while (samples_.size() > 1 && samples_[1].time <= playhead_) samples_.erase(samples_.begin());
  const Sample& from = samples_[0];
  if (samples_.size() == 1) return Place(from.position, from.rotation);
  const Sample& to = samples_[1];
  const auto fraction = static_cast<float>((playhead_ - from.time) / (to.time - from.time));
  Place(Lerp(from.position, to.position, fraction), Slerp(from.rotation, to.rotation, fraction));
}

void TransformSync::Place(Vec3 position, Quat rotation) {
  if (space_ == Space::Local) {
    Self().SetLocalPosition(position).SetLocalRotation(rotation);
  } else {
    Self().SetPosition(position).SetRotation(rotation);
  }
}

}  // namespace zd
