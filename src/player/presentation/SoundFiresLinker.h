#pragma once

#include <span>

#include "common/Weapons.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Object.h"

namespace zd {

/// Lets others hear a character's gunfire: repeats the shot of its gun while the firing state runs.
class SoundFiresLinker final : public Component {
 public:
  void PlaySoundWeapon();
  void StopSoundWeapon();

  bool IwantdontlistenmyFires = false;      ///< On the owner's copy, which plays its own shots.
  Handle<Object> FireEffectLight;           ///< At the muzzle.
  std::span<const SoundRef> WeaponsSounds;  ///< By weapon number.
  int NumberActiveWeapon = WeaponNumber::kNothing;
  bool IsFire = false;  ///< The loop has been started and not yet stopped.

 private:
  struct Cadence;

  void Shoot(const Cadence& cadence);
  void StopAllSounds();
  void StopLight() { FireEffectLight->SetActive(false); }
};

}  // namespace zd
