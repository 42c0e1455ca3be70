#pragma once

#include <cstdint>

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

namespace zd {

/// Plays a sound from its object. It keeps time by the client's clock, whether or not anything is heard.
class AudioSource final : public Component {
 public:
  explicit AudioSource(SoundRef sound = nullptr) : sound(std::move(sound)) {}

  /// Starts from the beginning. Does nothing while disabled or inactive; becoming so stops the sound.
  void Play();
  void Stop() { voiceId_ = 0; }
  bool IsPlaying() const;
  /// Plays another sound once with this source's settings, over whatever it is playing.
  void PlayOneShot(SoundRef other);

  float Pitch() const { return pitch_; }
  /// The speed of playing: 2 is an octave up and half as long.
  void SetPitch(float pitch);

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  SoundRef sound;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  bool positional = true;  ///< Otherwise flat: as loud everywhere, and from no side.
  float range = 100;       ///< The distance at which a positional sound has faded to nothing.

 private:
  friend class Soundscape;

  /// Seconds of the sound played since Play, all loops counted.
  double Played() const;

  uint64_t voiceId_ = 0;  ///< 0 when stopped.
  float pitch_ = 1;
  double markTime_ = 0;
  double playedAtMark_ = 0;
};

}  // namespace zd
