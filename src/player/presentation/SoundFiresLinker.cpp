/*
 * Repeats a gun's shot on a timer from `PlaySoundWeapon` until shortly after `StopSoundWeapon`.
 * The weapon held at the start sets the cadence, while `Shoot` looks up the sound afresh each
 * time, so a change of `NumberActiveWeapon` is heard in mid-loop. `IsFire` keeps a second start
 * from restarting the loop.
 */
#include "player/presentation/SoundFiresLinker.h"

#include "platform/audio/Soundscape.h"
#include "platform/scene/Client.h"

namespace zd {

struct SoundFiresLinker::Cadence {
  static const Cadence kAutomatic, kFiveRound;

  std::string_view timer;
  float period;
  bool darkBetweenShots;
};

const SoundFiresLinker::Cadence SoundFiresLinker::Cadence::kAutomatic{"Every0_15Sec", 0.15f, false};
const SoundFiresLinker::Cadence SoundFiresLinker::Cadence::kFiveRound{"Every0_9Sec", 0.9f, true};

void SoundFiresLinker::PlaySoundWeapon() {
  if (IwantdontlistenmyFires || IsFire || !IsGunNumber(NumberActiveWeapon)) return;
  // A burst that follows hard on the last must not be cut off by that one's end.
  timers.Cancel("StopAllSounds");
  StopAllSounds();
  const Cadence& cadence = WeaponNowList[NumberActiveWeapon].IsFiveRound() ? Cadence::kFiveRound : Cadence::kAutomatic;
  // Capturing the cadence by reference holds, since both cadences are static.
  timers.Every(0, cadence.period, cadence.timer, [this, &cadence] { Shoot(cadence); });
  IsFire = true;
}

void SoundFiresLinker::StopSoundWeapon() {
  // Shots due in the next 0.15 s still sound and may light the flash again, so `StopAllSounds`
  // puts it out a second time.
  timers.After(0.15f, "StopAllSounds", [this] { StopAllSounds(); });
  StopLight();
  IsFire = false;
}

void SoundFiresLinker::Shoot(const Cadence& cadence) {
  if (NumberActiveWeapon >= WeaponNumber::kNothing) return StopAllSounds();
  if (NumberActiveWeapon < 0 || NumberActiveWeapon >= std::ssize(WeaponsSounds)) return;
  GetClient().Get<Soundscape>().PlayAt(WeaponsSounds[NumberActiveWeapon], Self().Position());
  FireEffectLight->SetActive(true);
  if (cadence.darkBetweenShots) timers.After(0.1f, "StopLight", [this] { StopLight(); });
}

void SoundFiresLinker::StopAllSounds() {
  timers.Cancel(Cadence::kAutomatic.timer);
  timers.Cancel(Cadence::kFiveRound.timer);
  StopLight();
}

}  // namespace zd
