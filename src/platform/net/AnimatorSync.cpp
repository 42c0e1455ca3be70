/*
 * Copies an Animator's parameters over a state stream. Awake registers one callback that writes or
 * reads depending on the stream's direction, so Write and Read must visit the parameters in the
 * same order: packed Bools first, then the others by index. Read applies Bools, Ints and triggers
 * at once but leaves Floats as glides, which Update carries to their targets over the next tenth
 * of a second.
 */
#include "platform/net/AnimatorSync.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

using Kind = AnimationGraph::Kind;

constexpr float kFloatSteps = 1000;  // Floats travel as thousandths.
constexpr float kGlideSeconds = 0.1f;

// Bools travel eight to a byte, ahead of the rest.
constexpr int kBoolsPerByte = 8;

// A trigger's byte: whether it is still set, above the count of its firings.
constexpr std::uint8_t kStillSet = 0x80;
constexpr std::uint8_t kCountMask = 0x7F;

}  // namespace

void AnimatorSync::Awake() {
  NetworkView* view = Self().FindInParents<NetworkView>();
  animator_ = Self().FindInChildren<Animator>();
  if (!view || !animator_) Fail("AnimatorSync needs a NetworkView and an Animator on " + Self().Name());
  firings_.resize(animator_->Values().size());
  view->Stream(*this, [this](StateStream& stream) {
    if (animator_) stream.IsWriting() ? Write(stream) : Read(stream);
  });
}

void AnimatorSync::Write(StateStream& stream) {
  const auto& parameters = animator_->Graph().Parameters();
  const std::span<const float> values = animator_->Values();
  Bytes bools;
  for (int i = 0, bit = 0; i < std::ssize(values); ++i) {
    if (parameters[i].kind != Kind::Bool) continue;
    if (bit % kBoolsPerByte == 0) bools.push_back(0);
    // The tenth Bool, with `bit` at 9, lands in bit 1 of the second byte.
    bools.back() |= (values[i] != 0) << bit++ % kBoolsPerByte;
  }
  stream.Sync(bools);
  for (int i = 0; i < std::ssize(values); ++i) {
    if (parameters[i].kind == Kind::Trigger) {
      std::uint8_t trigger = (animator_->TimesFired(i) & kCountMask) | (values[i] != 0 ? kStillSet : 0);
      stream.Sync(trigger);
    } else if (parameters[i].kind != Kind::Bool) {
      // A Float of 0.7071 travels as 707 and arrives as 0.707.
      int number = RoundToInt(parameters[i].kind == Kind::Float ? values[i] * kFloatSteps : values[i]);
      stream.Sync(number);
    }
  }
}

void AnimatorSync::Read(StateStream& stream) {
  const auto& parameters = animator_->Graph().Parameters();
  Bytes bools;
  stream.Sync(bools);
  // There are at most as many Bools as parameters, so this many bytes cover every index below.
  // Bools missing from a short message read as false.
  bools.resize(parameters.size());
  glides_.clear();
  glideSecondsLeft_ = kGlideSeconds;
  for (int i = 0, bit = 0; i < std::ssize(parameters) && stream.Ok(); ++i) {
    if (parameters[i].kind == Kind::Bool) {
      animator_->SetValue(i, bools[bit / kBoolsPerByte] >> bit % kBoolsPerByte & 1);
      ++bit;
    } else if (parameters[i].kind == Kind::Trigger) {
      ReadTrigger(stream, i);
    } else {
      int number = 0;
      stream.Sync(number);
      if (parameters[i].kind == Kind::Int) {
        // A Float already at its target needs no glide.
        animator_->SetValue(i, number);
      } else if (const float target = number / kFloatSteps; target != animator_->Values()[i]) {
        glides_.push_back({i, target});
      }
    }
  }
}

void AnimatorSync::ReadTrigger(StateStream& stream, int parameter) {
  std::uint8_t trigger = firings_[parameter];
  stream.Sync(trigger);
  const std::uint8_t count = trigger & kCountMask;
  // What fired before this copy's first snapshot is history.
  if (std::exchange(firings_[parameter], count) != count && !stream.IsFirst()) {
    animator_->SetValue(parameter, 1);
  } else if (!(trigger & kStillSet)) {
    animator_->SetValue(parameter, 0);
  }
}

void AnimatorSync::Update() {
  if (glides_.empty() || !animator_) return;
  const float step = GetClient().clock.unscaledDeltaTime;
  const bool arrived = step >= glideSecondsLeft_;
  for (const auto& [parameter, target] : glides_) {
    const float value = animator_->Values()[parameter];
    // Dividing by the time left keeps the pace even: with steps of 0.02 s the fractions are 0.2,
    // then 0.25, taking a value from 0 to 0.2 and 0.4 on its way to 1. The last step sets the
    // target itself, which also avoids dividing by zero.
    animator_->SetValue(parameter, arrived ? target : Lerp(value, target, step / glideSecondsLeft_));
  }
  glideSecondsLeft_ -= step;
  if (arrived) glides_.clear();
}

}  // namespace zd
