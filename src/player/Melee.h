#pragma once

#include "common/Readiness.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class AudioSource;
class EffectPickScript;
class Object;
class ParticleSystem;

/// The owner's fists and axe: one blow a second, whichever strikes it.
class Melee : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  /// The axe button: takes the axe up, or puts it away.
  void Axe();
  /// On any copy: shows an axe that was taken up before this client came.
  void CheckPlayerIfHaveAxe() const;
  /// On any copy: the axe that hangs at the belt while it is not in hand.
  void ShowAxe() const;
  void HideAxe() const;

  void StepFists();
  void StepAxe();
  void StepReadiness();

  Handle<Object> ShootByHandObject;  ///< Where blows start.
  Handle<Object> AxeObject;          ///< At the belt.
  Handle<AudioSource> FightWithHand, WallChoping;
  Handle<ParticleSystem> HitAxe;
  Handle<EffectPickScript> WoodEffetcPick;

 private:
  /// Follows one button; true in the frame that strikes its blow.
  bool Swings(bool held, bool& swinging);
  /// What the blow lands on, if anything; an enemy is hurt.
  Object* Land(Vec3 direction, float reach);
  void Punch(float reach, bool thudsOnPlayers);
  void Chop(Object& target);
  void StopChoppingSoon();

  Readiness IsStarFightHand{1};
  bool IsFiring1 = false, IsFiring2 = false, IsFiring5 = false;  ///< Either fist, and the axe.
};

}  // namespace zd
