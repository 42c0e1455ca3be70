#pragma once

#include "platform/scene/Object.h"

/// The behaviours of the figures that fill the waiting area. Each client has its own.
namespace zd {

class Animator;

/// Stands about, and makes a gesture when asked to.
class Animationbeforestart : public Component {
 public:
  void StartAnim();

  void Start() override;
  void Update() override;

 protected:
  Handle<Animator> animator;

 private:
  bool gesturing_ = false;
  float timenextfire = 2;
};

/// Wanders.
class AnimationbeforestartAI final : public Animationbeforestart {
 public:
  void Update() override;

  Vec3 center{0};  ///< Of the sphere on which it seeks its goals.
};

/// Shows one of two figures, facing roughly south.
class RandomPlInStart final : public Component {
 public:
  void Start() override;

  Handle<Object> One, two;
};

}  // namespace zd
