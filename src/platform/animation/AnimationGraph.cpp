/*
 * Builds an animation graph in which transitions and clips refer to states, parameters and bones
 * by index instead of by name. Building calls work on the latest layer, so a name has to be added
 * before something refers to it. AddState resolves what a motion needs, and Go turns conditions
 * into checks, with GoAtEnd and GoWhile built upon it. State indices count within one layer, while
 * parameters and targets are shared by the whole graph.
 */
#include "platform/animation/AnimationGraph.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace zd {
namespace {

constexpr char kStateSeparator = '|';

/// The conditions of which one holds exactly when this one does not.
std::vector<Condition> Opposites(const Condition& condition) {
  const float operand = condition.operand;
  switch (condition.test) {
    case Condition::Test::Equal: return {condition != operand};
    case Condition::Test::NotEqual: return {condition == operand};
    // Not greater means equal or less. The conditions of one transition must all hold together, so
    // the two cases are returned separately and GoWhile makes a transition of each.
    case Condition::Test::Greater: return {condition == operand, condition < operand};
    case Condition::Test::Less: return {condition == operand, condition > operand};
  }
  return {};
}

}  // namespace

bool AnimationGraph::Check::Passes(float value) const {
  // Animators keep bools and triggers as the floats 0 and 1, so the same comparisons serve every
  // kind of parameter.
  switch (test) {
    case Condition::Test::Equal: return value == operand;
    case Condition::Test::NotEqual: return value != operand;
    case Condition::Test::Greater: return value > operand;
    case Condition::Test::Less: return value < operand;
  }
  return false;
}

AnimationGraph& AnimationGraph::Declare(Names names, Kind kind) {
  for (std::string_view name : names) parameters_.push_back({std::string(name), kind});
  return *this;
}

AnimationGraph& AnimationGraph::AddLayer(std::vector<std::string> mask, Blending blending) {
  // A graph begins with one unmasked layer. If that has no states yet, the new layer takes its
  // place instead of lying above an empty one.
  if (layers_.back().states.empty()) layers_.pop_back();
  layers_.push_back({std::move(mask), blending});
  return *this;
}

void AnimationGraph::AddState(std::string name, Motion motion) {
  StateNode state{std::move(name), std::move(motion)};
  for (const std::string& parameter : state.motion.parameters) {
    state.blendParameters.push_back(ParameterIndex(parameter));
  }
  for (const Motion::Point& point : state.motion.points) {
    // The entries run parallel to the clip's tracks, which is why a masked track is kept as -1 and
    // not left out.
    std::vector<int>& targets = state.targets.emplace_back();
    for (const Clip::Track& track : point.clip.Tracks()) targets.push_back(TargetOf(track));
  }
  layers_.back().states.push_back(std::move(state));
}

AnimationGraph& AnimationGraph::Attach(std::shared_ptr<const StateBehaviour> behaviour) {
  if (layers_.back().states.empty()) throw std::logic_error("A behaviour needs a state to attach to");
  layers_.back().states.back().behaviours.push_back(std::move(behaviour));
  return *this;
}

AnimationGraph& AnimationGraph::Go(std::string_view from, std::string_view to, const std::vector<Condition>& when,
                                   float fadeSeconds, float earliestProgress) {
  Transition transition{StateIndex(to), {}, fadeSeconds, earliestProgress};
  for (const Condition& condition : when) {
    transition.checks.push_back({ParameterIndex(condition.parameter), condition.test, condition.operand});
  }
  if (from == "*") {
    layers_.back().fromAnyState.push_back(std::move(transition));
    // Such a transition can fall due while no parameter changes, so the layer must be tested in
    // every step. Later transitions without a wait do not clear the mark.
    layers_.back().waitsForProgress |= earliestProgress > 0;
    return *this;
  }
  for (const auto name : std::views::split(from, kStateSeparator)) {
    StateNode& state = layers_.back().states[StateIndex({name.begin(), name.end()})];
    // Copied, not moved, since "Idle|Run" gives the same transition to both states.
    state.transitions.push_back(transition);
    state.waitsForProgress |= earliestProgress > 0;
  }
  return *this;
}

AnimationGraph& AnimationGraph::GoAtEnd(std::string_view from, std::string_view to, const std::vector<Condition>& when,
                                        float fadeSeconds) {
  // Progress counts whole runs of the motion, so 1 is the end of the first.
  return Go(from, to, when, fadeSeconds, 1);
}

AnimationGraph& AnimationGraph::GoWhile(std::string_view from, std::string_view to, const Condition& condition,
                                        float fadeSeconds) {
  Go(from, to, {condition}, fadeSeconds);
  // "*" names no state to return to, so the layer's first one serves. Otherwise it is the name
  // before the first separator: "Idle|Run" gives "Idle". Without a separator, find returns npos
  // and substr keeps the whole name.
  const std::string_view back =
      from == "*" ? std::string_view(layers_.back().states.front().name) : from.substr(0, from.find(kStateSeparator));
  for (const Condition& opposite : Opposites(condition)) Go(to, back, {opposite}, fadeSeconds);
  return *this;
}

std::optional<int> AnimationGraph::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  if (found == parameters_.end()) return std::nullopt;
  return found - parameters_.begin();
}

int AnimationGraph::TargetOf(const Clip::Track& track) {
  const std::vector<std::string>& mask = layers_.back().mask;
  if (!mask.empty() && std::ranges::find(mask, track.bone) == mask.end()) return -1;
  const Target target{track.bone, track.channel};
  const size_t index = std::ranges::find(targets_, target) - targets_.begin();
  // A bone and channel that another state or layer already drives keep their index, so that all of
  // them work on the same entry of the pose.
  if (index == targets_.size()) targets_.push_back(target);
  return index;
}

int AnimationGraph::ParameterIndex(std::string_view name) const {
  if (const std::optional<int> index = FindParameter(name)) return *index;
  throw std::logic_error("No animation parameter is named " + std::string(name));
}

int AnimationGraph::StateIndex(std::string_view name) const {
  // Only the latest layer is searched, so a transition cannot lead into another layer, and two
  // layers may use the same state name.
  const std::vector<StateNode>& states = layers_.back().states;
  const auto found = std::ranges::find(states, name, &StateNode::name);
  if (found == states.end()) throw std::logic_error("No state of this layer is named " + std::string(name));
  return found - states.begin();
}

}  // namespace zd
