/*
 * Renders notes into one buffer of samples. Each Add sums a note onto what is there, so the order
 * of notes does not matter except to the random numbers that noise draws. Levels may grow freely
 * meanwhile, since Finish scales the result.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Math.h"

namespace zd {
namespace {

constexpr float kReleaseSeconds = 0.004f;  // A note that stops dead clicks.
constexpr float kBarOvertone = 2.76f;

float Oscillate(Synth::Wave wave, double cycles) {
  const float phase = cycles - std::floor(cycles);
  const float sine = std::sin(2 * kPi * phase);
  switch (wave) {
    // Clipping a tall sine gives a square wave with slightly sloped sides.
    case Synth::Wave::Square: return std::clamp(3 * sine, -0.6f, 0.6f);
    case Synth::Wave::Saw: return 1.4f * phase - 0.7f;
    // The overtone needs the running count of cycles, not the phase: 2.76 is not whole, so it
    // would jump each time the phase returned to 0.
    case Synth::Wave::Bar: return 0.7f * sine + 0.3f * std::sin(2 * kPi * kBarOvertone * cycles);
    default: return sine;
  }
}

}  // namespace

Synth::Synth(float seconds) { sound_.samples.resize(seconds * sound_.sampleRate); }

Synth& Synth::Add(const Note& note) {
  const float rate = sound_.sampleRate;
  const std::size_t first = note.start * rate, count = note.seconds * rate;
  // Factors per sample, which multiply up over the note to the full glide and to a fade of
  // e^-decay. Both pitches must be above zero, for noise too.
  const float glide = std::pow(note.toHertz / note.fromHertz, 1.0f / count), fade = std::exp(-note.decay / count);
  float hertz = note.fromHertz, level = note.volume, rough = 0, smooth = 0;
  double cycles = 0;
  for (std::size_t i = 0; i < count; ++i, hertz *= glide, level *= fade) {
    float value = 0;
    if (note.wave == Wave::Noise) {
      const float follow = Clamp01(2 * kPi * hertz / rate);
      rough += follow * (random_.Float(-1, 1) - rough);
      // Two low-pass steps in a row muffle the noise more steeply than one.
      smooth += follow * (rough - smooth);
      value = smooth * 1.5f / std::sqrt(follow);  // As loud however muffled.
    } else {
      // Adding up cycles keeps the wave continuous while the pitch glides.
      value = Oscillate(note.wave, cycles += hertz / rate);
    }
    const float edges = Clamp01(i / rate / note.attack) * Clamp01((count - i) / rate / kReleaseSeconds);
    sound_.samples[(first + i) % sound_.samples.size()] += value * level * edges;
  }
  return *this;
}

Synth& Synth::Add(std::initializer_list<Note> notes) {
  for (const Note& note : notes) Add(note);
  return *this;
}

Synth& Synth::Repeat(Note note, int count, float period) {
  for (int i = 0; i < count; ++i, note.start += period) Add(note);
  return *this;
}

SoundRef Synth::Finish(float peak) const {
  Sound sound = sound_;
  // The tiny floor keeps a silent sound from being divided by zero.
  float loudest = 1e-6f;
  for (const float sample : sound.samples) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : sound.samples) sample *= peak / loudest;
  return std::make_shared<const Sound>(std::move(sound));
}

}  // namespace zd
