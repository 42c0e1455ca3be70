#pragma once

#include <string>

#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class AudioSource;
class Image;
class Label;
class Object;
class ParticleSystem;

/// The victim's side of a hit, and the displays of health and of who is left.
class Damage : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  void Listen();
  /// Called on every client by a blast that reaches the avatar; only the owner's copy acts.
  void RpgOrGrendleDamage(float amount, float direction);

  void Every2Sec();
  void ShowHealth() const;
  void StepHurtOverlay();
  /// On any copy: blood bursts from the body.
  void BloodParticleSystemPlay() const;

  bool isStartBloodFadeIn = false;  ///< Set this to flash the screen red.

  Handle<Image> HEALTHbar;
  Handle<Label> AliveText, KilledText;
  Handle<Image> BloodEffect;
  Handle<Object> ArrawFire;  ///< Points to where the last hit came from.
  Handle<AudioSource> sourcehurt;
  Handle<ParticleSystem> bloodParticleSystem;

 private:
  void TakeDamage(float amount, float direction);
  void TakeDamagee(float amount, float direction);
  void NameKiller(const std::string& name);
  void Lose(float amount);
  void ShowHit(float direction, float arrowSeconds);
  void Flinch();
  void PointArrow(float direction, float seconds);

  float adeded = 2;          ///< Seconds that the overlay has left.
  float fadeTimeout = 1.5f;  ///< Seconds of the overlay's fade to clear.
};

}  // namespace zd
