#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Condition.h"
#include "platform/animation/Motion.h"
#include "platform/animation/StateBehaviour.h"

namespace zd {

/// Parameters and layers of state machines, built once and then shared by every Animator that plays them.
///
/// Declare a name before using it; an unknown one throws std::logic_error. A layer starts in its first state.
///
///     AnimationGraph graph;
///     graph.Floats({"Speed_f"}).Bools({"Fire"}).Triggers({"Jump_b"});
///     graph.State("Move", Motion::Blend("Speed_f", {{0, idle}, {1, run}})).State("Jump", jump);
///     graph.Go("Move", "Jump", {Param("Jump_b")}).GoAtEnd("Jump", "Move");
///     graph.AddLayer({"Chest", "LeftArm", "RightArm"}).State("Rest").State<WhenFireToPlayer>("Fire", fire);
///     graph.GoWhile("Rest", "Fire", Param("Fire"));
class AnimationGraph {
 public:
  static constexpr float kDefaultFade = 0.15f;

  enum class Kind { Float, Int, Bool, Trigger };
  enum class Blending { Override, Additive };
  using Names = std::initializer_list<std::string_view>;

  struct Parameter {
    std::string name;
    Kind kind;
  };

  struct Check {
    bool Passes(float value) const;

    int parameter;
    Condition::Test test;
    float operand;
  };

  struct Transition {
    int to;
    std::vector<Check> checks;
    float fadeSeconds;
    float earliestProgress;  ///< In runs of the state's motion.
  };

  struct StateNode {
    std::string name;
    Motion motion;
    std::vector<int> blendParameters;
    std::vector<std::vector<int>> targets;  ///< For each clip and track: an index into Targets(), or -1 if masked.
    std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
    std::vector<Transition> transitions;
    bool waitsForProgress = false;
  };

  struct Layer {
    std::vector<std::string> mask;
    Blending blending = Blending::Override;
    std::vector<StateNode> states;
    std::vector<Transition> fromAnyState;
    bool waitsForProgress = false;
  };

  /// One channel of one bone that some clip drives.
  struct Target {
    bool operator==(const Target&) const = default;

    std::string bone;
    Clip::Channel channel;
  };

  AnimationGraph& Floats(Names names) { return Declare(names, Kind::Float); }
  AnimationGraph& Ints(Names names) { return Declare(names, Kind::Int); }
  AnimationGraph& Bools(Names names) { return Declare(names, Kind::Bool); }
  /// A trigger is a bool that the transition which tests it resets.
  AnimationGraph& Triggers(Names names) { return Declare(names, Kind::Trigger); }

  /// Starts a layer above the earlier ones, which the following states and transitions belong to. It drives only the
  /// bones in `mask` (all if that is empty), and leaves to the layers below whatever its clip has no track for.
  AnimationGraph& AddLayer(std::vector<std::string> mask = {}, Blending blending = Blending::Override);

  template <class... Behaviours>
  AnimationGraph& State(std::string name, Motion motion = {}) {
    AddState(std::move(name), std::move(motion));
    (Attach(std::make_shared<const Behaviours>()), ...);
    return *this;
  }
  /// Adds a behaviour to the latest state.
  AnimationGraph& Attach(std::shared_ptr<const StateBehaviour> behaviour);

  /// A transition taken as soon as all conditions hold. `from` is one state, several ("Idle|Run") or "*" for every
  /// state but `to`. Those from "*" are tried first, then the others, each in the order they were added.
  AnimationGraph& Go(std::string_view from, std::string_view to, const std::vector<Condition>& when,
                     float fadeSeconds = kDefaultFade, float earliestProgress = 0);
  /// A transition that waits until the motion has played once.
  AnimationGraph& GoAtEnd(std::string_view from, std::string_view to, const std::vector<Condition>& when = {},
                          float fadeSeconds = kDefaultFade);
  /// Goes to `to` when the condition holds, and back to the first state in `from` when it no longer does.
  AnimationGraph& GoWhile(std::string_view from, std::string_view to, const Condition& condition,
                          float fadeSeconds = kDefaultFade);

  const std::vector<Parameter>& Parameters() const { return parameters_; }
  std::optional<int> FindParameter(std::string_view name) const;
  const std::vector<Layer>& Layers() const { return layers_; }
  const std::vector<Target>& Targets() const { return targets_; }

 private:
  AnimationGraph& Declare(Names names, Kind kind);
  void AddState(std::string name, Motion motion);
  int TargetOf(const Clip::Track& track);
  int ParameterIndex(std::string_view name) const;
  int StateIndex(std::string_view name) const;

  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_ = std::vector<Layer>(1);
  std::vector<Target> targets_;
};

}  // namespace zd
