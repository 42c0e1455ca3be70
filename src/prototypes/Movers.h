#pragma once

#include "common/Readiness.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Client.h"
#include "prototypes/Countdown.h"

/// Small experiments in moving things, by the keyboard or by themselves.
namespace zd {

/// Chases the first thing tagged "Player" that it sees.
class EnimyAI final : public Component {
 public:
  void Start() override;
  void Update() override;

  float LookRadius = 10;
  float Health = 1;

 private:
  void Every0_2Sec();
};

/// Makes one frame's hop every second and a half.
class AICubeControl final : public Component {
 public:
  void Update() override;

  float speed = -1, jumpSpeed = 5, gravity = 20;

 private:
  Countdown timenextfire{2};
  Vec3 moveDirection{0};
};

/// Follows a target over the navigation mesh.
class SimpleAgent final : public Component {
 public:
  void Update() override;

  Handle<Object> targett;
};

/// A keyboard character that jumps, crouches, lies down and throws.
class MoveNewCharTest final : public Component {
 public:
  void Start() override { animator = Self().Find<Animator>(); }
  void Update() override;
  void FixedUpdate() override;

  float speed = 5, jumpSpeed = 15, gravity = 30;
  Template Grendle;
  Handle<Object> LocaGrendle;

 private:
  void PushOff(Vec2 axes);
  void ToggleState(int state);
  void Toss();

  Handle<Animator> animator;
  Vec3 moveDirection{0};
};

/// A keyboard character that every trigger volume hurts.
class MovePlayer final : public Component {
 public:
  void Update() override;
  void OnTriggerEnter(Object&) override { Health -= Damage; }

  float Health = 1, Damage = 0.3f;
};

/// A flying machine, nudged by the mouse.
class movemacing final : public Component {
 public:
  void Update() override;

  Handle<Object> prop, prop2;
};

/// Makes a short-lived bullet four times a second while "Fire1" is held.
class scriptTestWeapon final : public Component {
 public:
  void Update() override;

  Template bullett;

 private:
  Readiness ready_{0.2f};
};

/// Throws a grenade along the camera's pitch.
class Testeuler final : public Component {
 public:
  void Whroww();

  Template GrendleIbject;
  float howfarX = 0;
};

/// Jerks the neck aside, as from a hit.
class Testhart final : public Component {
 public:
  void Update() override;

  bool Shoot = false;
  Handle<Object> Neck;

 private:
  void TurnNeck(float towards, bool animated);

  float move = 0, velocity_ = 0;
};

}  // namespace zd
