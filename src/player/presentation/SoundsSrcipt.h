/*
 * Maps what a character does to its audio sources. Most methods take nothing and return nothing,
 * which lets animation states name them by member pointer, while the chicken and the zip line are
 * driven by direct calls. Walking, swinging, riding and dancing have separate calls to start and
 * to stop.
 */
#pragma once

#include "platform/audio/AudioSource.h"

namespace zd {

/// A character's sound bank, with one operation for each thing that it is heard doing.
class SoundsSrcipt final : public Component {
 public:
  void PlayChickenSound();
  void StopChickenSound() { ChikenSound->Stop(); }
  void KillChickenSound();

  /// Swings the axe until `AxeOneShottExit`.
  void AxeOneShott();
  // Ends the repeats; a swing already sounding is left to finish.
  void AxeOneShottExit() { timers.Cancel("SoundsAxe"); }
  void TakeThing() { TakeThingFromEarth->Play(); }
  void ReloadWeaponnnn() { ReloadWeapon->Play(); }
  void PunchHanddds() { PunchHand->Play(); }
  void ChangeWeaponnn() { changeweapo->Play(); }

  // The three gaits share one source and differ in pitch alone.
  void WalkingNow() { WalkAtPitch(2.1f); }
  void WalkingCroshing() { WalkAtPitch(1.65f); }
  void WalkingAxe() { WalkAtPitch(1.95f); }
  void StopWalking() { Walking->Stop(); }

  void ActiveZipLineMod();
  void DisZipLineMod();

  void Dance1and2and6() { DanceMusic1and2and6->Play(); }
  void Dance3() { DanceMusic3->Play(); }
  void Dance4() { DanceMusic4->Play(); }
  void Dance5() { DanceMusic5->Play(); }
  void DisableEveryDance();

  Handle<AudioSource> ChikenSound, DeathPlayerSound;
  Handle<AudioSource> AxeOneShot, TakeThingFromEarth, ReloadWeapon, PunchHand, changeweapo;
  Handle<AudioSource> Walking, ZipLine, ZipAttach;
  Handle<AudioSource> DanceMusic1and2and6, DanceMusic3, DanceMusic4, DanceMusic5;

 private:
  void WalkAtPitch(float pitch);
};

}  // namespace zd
