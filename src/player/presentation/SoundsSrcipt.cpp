/*
 * Starts and stops the character's audio sources, using named timers for the sounds that repeat or
 * come late.
 */
#include "player/presentation/SoundsSrcipt.h"

namespace zd {
namespace {

constexpr float kSwingSeconds = 0.8f;
constexpr float kHookOnSeconds = 0.5f;

}  // namespace

void SoundsSrcipt::PlayChickenSound() {
  ChikenSound->Play();
  DeathPlayerSound->Play();
}

void SoundsSrcipt::KillChickenSound() {
  ChikenSound->Stop();
  DeathPlayerSound->Play();
}

void SoundsSrcipt::AxeOneShott() {
  timers.Every(0, kSwingSeconds, "SoundsAxe", [this] { AxeOneShot->Play(); });
}

void SoundsSrcipt::WalkAtPitch(float pitch) {
  // A walk already sounding is not played again; a change of pace alters just its pitch.
  if (!Walking->IsPlaying()) Walking->Play();
  Walking->SetPitch(pitch);
}

void SoundsSrcipt::ActiveZipLineMod() {
  ZipAttach->Play();
  // The sound of the ride waits half a second, while the hook is heard catching.
  timers.After(kHookOnSeconds, "ZipNow", [this] { ZipLine->Play(); });
}

void SoundsSrcipt::DisZipLineMod() {
  timers.Cancel("ZipNow");  // Or a ride left at once would whirr for ever.
  ZipLine->Stop();
  ZipAttach->Play();
}

void SoundsSrcipt::DisableEveryDance() {
  for (const auto& music : {DanceMusic1and2and6, DanceMusic3, DanceMusic4, DanceMusic5}) music->Stop();
}

}  // namespace zd
