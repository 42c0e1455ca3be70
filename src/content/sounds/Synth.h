#pragma once

#include "platform/audio/Sound.h"
#include "platform/math/Random.h"

namespace zd {

/// Builds a sound by mixing notes.
class Synth {
 public:
  /// The pitch of `Noise` is that above which it is muffled. A `Bar` rings like struck wood or metal.
  enum class Wave { Sine, Square, Saw, Bar, Noise };

  struct Note {
    Wave wave;
    float start, seconds;
    float fromHertz, toHertz;
    float volume = 1;
    float decay = 5;        ///< How many times it falls to 1/e over its length; 0 holds it.
    float attack = 0.002f;  ///< Seconds.
  };

  /// What runs past the end comes in at the beginning, so that a loop has no seam.
  explicit Synth(float seconds);

  Synth& Add(const Note& note);
  Synth& Add(std::initializer_list<Note> notes);
  /// The same note `count` times, `period` seconds apart.
  Synth& Repeat(Note note, int count, float period);

  /// Scaled so that its loudest sample is `peak`.
  SoundRef Finish(float peak = 0.7f) const;

 private:
  Sound sound_;
  Random random_{1};
};

}  // namespace zd
