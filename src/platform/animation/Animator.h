#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/animation/LayerPlayer.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/Component.h"

namespace zd {

using AnimationGraphRef = std::shared_ptr<const AnimationGraph>;

/// Plays a graph on its object and the descendants that the clips name. Disabled, it holds its state and pose.
///
/// Every parameter can be set and read as any type. One that the graph lacks ignores writes and reads as zero.
class Animator final : public Component {
 public:
  enum class Posing {
    WhenDrawn,  ///< For looks alone: without a picture the bones stay as they are.
    Always,     ///< For what rules or colliders depend on.
  };

  explicit Animator(AnimationGraphRef graph, Posing posing = Posing::WhenDrawn);

  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value) { SetFloat(name, value); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const { return GetFloat(name); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  // Parameters by their index in Graph().Parameters(), for copying them to another animator.
  const AnimationGraph& Graph() const { return *graph_; }
  std::span<const float> Values() const { return values_; }
  void SetValue(int index, float value);
  /// How often a parameter has left zero. This shows a trigger even though a transition has used it up since.
  unsigned TimesFired(int index) const { return timesFired_[index]; }

  const std::string& StateName(int layer = 0) const { return layers_[layer].State().name; }
  /// How many times the current state's motion has run.
  float StateProgress(int layer = 0) const { return layers_[layer].Progress(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  class Stage;

  void Advance();
  void AdvanceLayer(LayerPlayer& layer, bool parametersChanged);
  void Tell(const LayerPlayer& layer, void (StateBehaviour::*event)(Animator&) const);
  void Pose();

  AnimationGraphRef graph_;
  Posing posing_;
  std::vector<float> values_;
  std::vector<unsigned> timesFired_;
  std::vector<LayerPlayer> layers_;
  Skeleton skeleton_;
  bool entered_ = false;
  bool changed_ = true;  ///< Conditions are tested again only after a parameter or a state has changed.
};

}  // namespace zd
