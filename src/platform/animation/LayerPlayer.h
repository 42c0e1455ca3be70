#pragma once

#include <span>
#include <vector>

#include "platform/animation/AnimationGraph.h"

namespace zd {

/// Where one animator stands in one layer of its graph: the current state and those still fading out beneath it.
class LayerPlayer {
 public:
  LayerPlayer(const AnimationGraph::Layer& layer, std::span<const float> parameters);

  const AnimationGraph::StateNode& State() const { return *current_.state; }
  float Progress() const { return current_.progress; }
  bool WaitsForProgress() const { return layer_->waitsForProgress || State().waitsForProgress; }

  void Advance(float seconds, std::span<const float> parameters);
  /// The first transition out of the current state that may be taken now, if any.
  const AnimationGraph::Transition* FindTransition(std::span<const float> parameters) const;
  void Take(const AnimationGraph::Transition& transition, std::span<const float> parameters);

  /// Lays this layer over `pose`, which holds a value for each of the graph's targets.
  void Pose(std::vector<Vec3>& pose) const;

 private:
  struct Playing {
    Playing(const AnimationGraph::StateNode& state, float fadeSeconds, std::span<const float> parameters);
    void Advance(float seconds, std::span<const float> parameters);

    const AnimationGraph::StateNode* state;
    Vec2 blendAt;  ///< Trails the blend parameters, which the game changes in jumps.
    float runSeconds;
    float progress = 0;
    float fadeSeconds;
    float weight;  ///< Over the states beneath.
  };

  std::vector<Vec3> PoseOf(const Playing& playing, const std::vector<Vec3>& below) const;

  const AnimationGraph::Layer* layer_;
  Playing current_;
  std::vector<Playing> beneath_;  ///< Oldest first.
};

}  // namespace zd
