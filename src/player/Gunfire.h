#pragma once

#include <array>
#include <optional>
#include <span>

#include "common/Readiness.h"
#include "platform/audio/Sound.h"
#include "platform/math/Math.h"
#include "platform/scene/Catalog.h"
#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

struct Gun;

/// The owner's gunfire. What is seen and what hurts are separate: shots at the gun's pace, and one hit a second.
class Gunfire : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  void AutoFireButton();
  void ShowAutoFire() const;

  /// Pulls the first trigger while an enemy is under the crosshair.
  void StepAutoAim();
  /// False if the magazine was found empty for the first time since the last shot or since both triggers were let
  /// go, which ends the avatar's frame. A trigger held on an empty gun finds it empty again every 0.2 s; were each
  /// of those to end the frame, the fall, the landing and the cooldowns behind would stall while it is held.
  [[nodiscard]] bool StepTriggers();
  void StepCadence();

  bool IsAutoFire = true;  ///< The gun fires by itself while an enemy is under the crosshair.

  /// Hides the muzzle light.
  void DisFireEffe() const;

  Handle<Object> AutoFireImage, NotAutoFireImage;
  Handle<Object> bulletSpawn00;          ///< Where the shots are heard.
  Handle<Object> FireLoca;               ///< Where tracers start.
  Handle<Object> FirelightEfeect;        ///< The muzzle's light.
  std::span<const SoundRef> Gun_Sounds;  ///< By weapon number.
  Template SmokeFireWhenReciveTarger, bulletLinePoowerPrefab;

 private:
  bool Pull(bool& firing);
  void Release(bool& firing);
  /// Reloads, or blocks the trigger for a moment. True the first time the gun is found empty since the last shot
  /// or the last release of both triggers.
  bool HandleEmptyMagazine(int gun);
  /// What the shooter sees and hears of one round.
  void ShowShot(int gun);
  void TickDamage(const Gun& gun);
  float Range() const;

  Readiness NextFire{0.3f};       ///< For a visible shot.
  Readiness NextFire2{1};         ///< For a damage tick.
  bool IsThereBullet = true;      ///< Cleared for a moment after pulling an empty gun's trigger.
  std::array<bool, 2> firing_{};  ///< By button.
  bool flashSent_ = false;        ///< The others have been told to show the muzzle flash.
  bool foundEmpty_ = false;       ///< A trigger held since the last shot has found the gun empty.
};

}  // namespace zd
