#pragma once

#include "platform/scene/Catalog.h"
#include "platform/scene/Object.h"

/// Grenades and rockets. Every client flies and explodes its own copy; a blast takes effect on a character only on
/// the client that has authority over it.

namespace zd {

class AudioSource;

/// How fast a grenade leaves the hand.
inline constexpr float kThrowSpeed = 30;

/// A grenade.
class GrendleScropt final : public Component {
 public:
  /// Sends a copy of the template off along the rotation's forward axis.
  static void Toss(Scene& scene, const Template& grenade, Vec3 from, Quat rotation, float speed, float fuseSeconds);

  void WhenExplo(float fuseSeconds);
  void Exp();

  Handle<Object> ExpoEffect;
  Handle<AudioSource> expoo;
};

/// Throws a grenade on this client alone: an avatar's copies throw the grenades that its owner announces.
class TossGrendle final : public Component {
 public:
  void TossGrendlee(float fuseSeconds) const;

  Template GrendleIbject;
  float PowerGrendle = kThrowSpeed;
  Handle<Object> LocationGrendle;
};

/// A rocket's flight to its aim point.
class RPGScript final : public Component {
 public:
  void Update() override;

  Vec3 Target{0};
  float Speed = 110;
};

/// A rocket's warhead. It goes off once.
class ExplosionRocketRPG final : public Component {
 public:
  void Exp();

  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;

  Handle<AudioSource> MissleEffect, MissleExp;  ///< The flight and the blast.
  Handle<Object> ExpEffetpar;                   ///< May be unset.
  Handle<Object> FireEfeectRocket;

 private:
  bool IExplotioned = false;
  bool CanCollision = false;
};

}  // namespace zd
