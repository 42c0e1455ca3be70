/*
 * Keeps a source's playing time by the clock and registers it with the Soundscape, which reads
 * that time when it gathers voices. Nothing reports the end of a sound; IsPlaying derives it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Soundscape.h"
#include "platform/scene/Client.h"
#include "platform/scene/Object.h"

namespace zd {

void AudioSource::Play() {
  if (!sound || !IsRunning()) return;
  markTime_ = GetClient().clock.unscaledTime;
  playedAtMark_ = 0;
  // A new id on each Play makes the mixer start afresh, even if the source was still playing.
  voiceId_ = GetClient().Get<Soundscape>().Admit(*this);
}

bool AudioSource::IsPlaying() const { return voiceId_ != 0 && sound && (loop || Played() < sound->Seconds()); }

void AudioSource::PlayOneShot(SoundRef other) {
  if (!IsRunning() || mute) return;
  Soundscape& soundscape = GetClient().Get<Soundscape>();
  if (positional) {
    soundscape.PlayAt(std::move(other), Self().Position(), volume, range);
  } else {
    soundscape.PlayFlat(std::move(other), volume);
  }
}

void AudioSource::SetPitch(float pitch) {
  if (voiceId_ != 0) {
    // Banks the time played at the old pitch: 2 s at pitch 1, then 3 s at pitch 2, make 8 s of
    // sound.
    playedAtMark_ = Played();
    markTime_ = GetClient().clock.unscaledTime;
  }
  pitch_ = pitch;
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

double AudioSource::Played() const { return playedAtMark_ + (GetClient().clock.unscaledTime - markTime_) * pitch_; }

}  // namespace zd
