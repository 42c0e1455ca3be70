/*
 * Plays an animation graph, turning parameter values into state changes and these into a pose.
 * Enabled animators join their client's Stage, which advances them in the Animate phase and poses
 * them there or in the Present phase, as their Posing asks. The layers run in order on one shared
 * set of values, so a trigger that one layer uses up is already zero for the next.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Client.h"
#include "platform/scene/Object.h"

namespace zd {

/// Steps and poses a client's running animators.
class Animator::Stage final : public System {
 public:
  // This may happen in the middle of a pass: Run fixed its count beforehand and goes by index, so
  // the newcomer is first handled in the next pass.
  void Add(Animator& animator) { animators_.push_back(&animator); }
  // A state behaviour may disable an animator in the middle of a pass, so this only leaves a gap.
  void Remove(Animator& animator) { *std::ranges::find(animators_, &animator) = nullptr; }

  void Run(Phase phase) override {
    if (phase != Phase::Animate && phase != Phase::Present) return;
    std::erase(animators_, nullptr);
    const Posing due = phase == Phase::Animate ? Posing::Always : Posing::WhenDrawn;
    for (size_t i = 0, count = animators_.size(); i < count; ++i) {
      if (animators_[i] && phase == Phase::Animate) animators_[i]->Advance();
      // Tested again, since Advance may just have disabled this very animator.
      if (animators_[i] && animators_[i]->posing_ == due) animators_[i]->Pose();
    }
  }

 private:
  std::vector<Animator*> animators_;
};

Animator::Animator(AnimationGraphRef graph, Posing posing)
    : graph_(std::move(graph)), posing_(posing), values_(graph_->Parameters().size()), timesFired_(values_.size()) {
  for (const AnimationGraph::Layer& layer : graph_->Layers()) {
    // A layer without states has no first state to start in, so it gets no player.
    if (!layer.states.empty()) layers_.emplace_back(layer, values_);
  }
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const std::optional<int> index = graph_->FindParameter(name)) SetValue(*index, value);
}

float Animator::GetFloat(std::string_view name) const {
  const std::optional<int> index = graph_->FindParameter(name);
  return index ? values_[*index] : 0;
}

void Animator::SetValue(int index, float value) {
  if (values_[index] == value || !std::isfinite(value)) return;
  // Only departures from zero count: 0, 1, 2 counts once, and 0, 1, 0, 1 twice.
  if (values_[index] == 0) ++timesFired_[index];
  values_[index] = value;
  changed_ = true;
}

void Animator::OnEnable() { GetClient().Get<Stage>().Add(*this); }

void Animator::OnDisable() { GetClient().Get<Stage>().Remove(*this); }

void Animator::Advance() {
  const bool first = !std::exchange(entered_, true);
  // Cleared before the layers run, so that a parameter written by a behaviour, or a transition
  // taken, is still marked for the next step. Layers further on react to it within this step,
  // through changed_ below.
  const bool changed = std::exchange(changed_, false);
  for (LayerPlayer& layer : layers_) {
    Tell(layer, first ? &StateBehaviour::OnStateEnter : &StateBehaviour::OnStateUpdate);
    AdvanceLayer(layer, changed || changed_);
  }
}

void Animator::AdvanceLayer(LayerPlayer& layer, bool parametersChanged) {
  layer.Advance(DeltaTime(), values_);
  if (!parametersChanged && !layer.WaitsForProgress()) return;
  const AnimationGraph::Transition* transition = layer.FindTransition(values_);
  if (!transition) return;

  for (const AnimationGraph::Check& check : transition->checks) {
    if (graph_->Parameters()[check.parameter].kind == AnimationGraph::Kind::Trigger) values_[check.parameter] = 0;
  }
  // The new state's own transitions may hold already, so the next step has to test them even if no
  // parameter is set.
  changed_ = true;
  // Tell speaks to the layer's current state, so the old one must hear of its exit before Take
  // replaces it.
  Tell(layer, &StateBehaviour::OnStateExit);
  layer.Take(*transition, values_);
  Tell(layer, &StateBehaviour::OnStateEnter);
}

void Animator::Tell(const LayerPlayer& layer, void (StateBehaviour::*event)(Animator&) const) {
  for (const auto& behaviour : layer.State().behaviours) ((*behaviour).*event)(*this);
}

void Animator::Pose() {
  std::vector<Vec3> pose;
  pose.reserve(graph_->Targets().size());
  // Starting from rest values leaves a target as it was built when no layer drives it at present.
  for (const AnimationGraph::Target& target : graph_->Targets()) pose.push_back(RestValue(target.channel));
  for (const LayerPlayer& layer : layers_) layer.Pose(pose);
  skeleton_.Apply(Self(), graph_->Targets(), pose);
}

}  // namespace zd
