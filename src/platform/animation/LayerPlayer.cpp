/*
 * Plays the states of one graph layer and blends them into a pose. Advance moves the current state
 * and those still fading beneath it. FindTransition only looks; Take makes the transition's target
 * the current state and moves the old one onto the stack beneath. Pose mixes that stack, oldest
 * first, over what the layers below have left.
 */
#include "platform/animation/LayerPlayer.h"

#include <algorithm>

namespace zd {
namespace {

constexpr float kBlendRate = 12;  // Per second.
constexpr float kBlendSettled = 0.001f;

Vec2 BlendParameters(const AnimationGraph::StateNode& state, std::span<const float> parameters) {
  Vec2 at(0);
  for (size_t axis = 0; axis < state.blendParameters.size(); ++axis) at[axis] = parameters[state.blendParameters[axis]];
  return at;
}

}  // namespace

// Without a fade the weight starts at 1, which also keeps Advance from dividing by a fadeSeconds
// of 0.
LayerPlayer::Playing::Playing(const AnimationGraph::StateNode& state, float fadeSeconds,
                              std::span<const float> parameters)
    : state(&state),
      blendAt(BlendParameters(state, parameters)),
      runSeconds(state.motion.SecondsAt(blendAt)),
      fadeSeconds(fadeSeconds),
      weight(fadeSeconds > 0 ? 0 : 1) {}

void LayerPlayer::Playing::Advance(float seconds, std::span<const float> parameters) {
  const Vec2 lag = BlendParameters(*state, parameters) - blendAt;
  if (std::abs(lag.x) + std::abs(lag.y) > kBlendSettled) {
    // A frame of 0.02 s closes 0.24 of the gap; the cap keeps a long frame from overshooting.
    blendAt += lag * std::min(1.0f, kBlendRate * seconds);
    runSeconds = state->motion.SecondsAt(blendAt);
  }
  // Counts runs and isn't wrapped: 2.5 is halfway through the third. A new runSeconds changes only
  // the pace, not the place.
  progress += seconds / runSeconds;
  if (weight < 1) weight = std::min(1.0f, weight + seconds / fadeSeconds);
}

LayerPlayer::LayerPlayer(const AnimationGraph::Layer& layer, std::span<const float> parameters)
    : layer_(&layer), current_(layer.states.front(), 0, parameters) {}

void LayerPlayer::Advance(float seconds, std::span<const float> parameters) {
  current_.Advance(seconds, parameters);
  for (Playing& playing : beneath_) playing.Advance(seconds, parameters);
  // A state at full weight hides everything beneath it. The min in Playing::Advance lands on
  // exactly 1, so == works here.
  if (current_.weight == 1) beneath_.clear();
  while (beneath_.size() > 1 && beneath_[1].weight == 1) beneath_.erase(beneath_.begin());
}

const AnimationGraph::Transition* LayerPlayer::FindTransition(std::span<const float> parameters) const {
  const auto open = [&](const AnimationGraph::Transition& transition) {
    return current_.progress >= transition.earliestProgress &&
           std::ranges::all_of(transition.checks,
                               [&](const auto& check) { return check.Passes(parameters[check.parameter]); });
  };
  // One into the current state is skipped, or it would restart that state for as long as its
  // checks pass.
  for (const auto& transition : layer_->fromAnyState) {
    if (&layer_->states[transition.to] != current_.state && open(transition)) return &transition;
  }
  for (const auto& transition : State().transitions) {
    if (open(transition)) return &transition;
  }
  return nullptr;
}

// The old state keeps its weight and goes on playing, so an interrupted fade doesn't jump: if B
// stands at 0.4 over A, the new state fades in over that same mix.
void LayerPlayer::Take(const AnimationGraph::Transition& transition, std::span<const float> parameters) {
  beneath_.push_back(current_);
  current_ = Playing(layer_->states[transition.to], transition.fadeSeconds, parameters);
}

void LayerPlayer::Pose(std::vector<Vec3>& pose) const {
  // Copied because `pose` is overwritten below, while each state must build on the lower layers
  // and not on its predecessor.
  const std::vector<Vec3> below = pose;
  const auto fadeIn = [&](const Playing& playing) {
    const std::vector<Vec3> own = PoseOf(playing, below);
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = glm::mix(pose[i], own[i], playing.weight);
  };
  std::ranges::for_each(beneath_, fadeIn);
  fadeIn(current_);
}

// Each clip moves a target from the value it replaces towards its own sample, by its share. If
// `below` is 2 and a clip with share 0.75 samples 10, the result is 8; a remaining clip without
// that track lets its share of `below` show. An additive layer adds the clip's difference from the
// rest value instead.
std::vector<Vec3> LayerPlayer::PoseOf(const Playing& playing, const std::vector<Vec3>& below) const {
  const bool additive = layer_->blending == AnimationGraph::Blending::Additive;
  const Motion& motion = playing.state->motion;
  const Motion::Weights weights = motion.WeightsAt(playing.blendAt);
  std::vector<Vec3> pose = below;
  for (size_t i = 0; i < motion.points.size(); ++i) {
    if (weights[i] == 0) continue;
    const Clip& clip = motion.points[i].clip;
    for (size_t j = 0; j < clip.Tracks().size(); ++j) {
      const Clip::Track& track = clip.Tracks()[j];
      const int target = playing.state->targets[i][j];
      if (target < 0) continue;
      const Vec3 replaced = additive ? RestValue(track.channel) : below[target];
      pose[target] += weights[i] * (clip.Sample(track, playing.progress) - replaced);
    }
  }
  return pose;
}

}  // namespace zd
