#include "content/island/IslandSounds.h"

#include <cmath>

#include "platform/math/Math.h"
#include "platform/math/Random.h"

namespace zd {
namespace {

/// One blow on something that rings.
struct Knock {
  float start;  ///< Seconds.
  float hertz;
  float decay;  ///< The rate, per second, at which it dies away.
  float volume;
};

SoundRef Knocks(float seconds, const std::vector<Knock>& knocks) {
  constexpr float kOvertone = 2.76f;  // That of a struck bar.
  constexpr float kClickDecay = 220;
  auto sound = std::make_shared<Sound>();
  sound->samples.resize(seconds * sound->sampleRate);
  Random random(1);
  for (const Knock& knock : knocks) {
    for (std::size_t i = knock.start * sound->sampleRate; i < sound->samples.size(); ++i) {
      const float time = std::max(static_cast<float>(i) / sound->sampleRate - knock.start, 0.0f);
      const float phase = 2 * kPi * knock.hertz * time;
      const float ring = (std::sin(phase) + 0.4f * std::sin(phase * kOvertone)) * std::exp(-knock.decay * time);
      sound->samples[i] += knock.volume * (0.55f * ring + 0.3f * random.Float(-1, 1) * std::exp(-kClickDecay * time));
    }
  }
  return sound;
}

/// The latch, then a hinge that catches and slips ever faster.
SoundRef Creak() {
  std::vector<Knock> knocks{{0, 900, 90, 0.5f}};
  for (float at = 0.08f; at < 0.4f; at += 0.028f - at * 0.045f) knocks.push_back({at, 420 + at * 500, 130, 0.25f});
  return Knocks(0.5f, knocks);
}

}  // namespace

const IslandSounds& IslandSounds::Get() {
  static const IslandSounds kSounds{
      .doorOpens = Creak(),
      .doorShuts = Knocks(0.6f, {{0.25f, 95, 22, 0.75f}, {0.29f, 800, 90, 0.3f}}),
      .woodHit = Knocks(0.3f, {{0, 190, 30, 0.6f}, {0.01f, 430, 50, 0.3f}}),
      .metalHit = Knocks(0.6f, {{0, 310, 11, 0.45f}, {0, 1130, 16, 0.3f}}),
  };
  return kSounds;
}

}  // namespace zd
