/*
 * Synthesises the game's sounds from short lists of notes instead of loading recordings. SoundOf
 * makes an effect when it is first asked for and keeps it, while ImpactSounds and ShotSounds each
 * make their whole set on the first call. All of them go through Synth: fix a length, add notes,
 * then Finish at a peak, which sets how loud the sound is beside the others. Mix derives the
 * length from the notes; sounds that need trailing silence or a wrapped loop give their own.
 */
#include "content/sounds/Sounds.h"

#include <cmath>
#include <mutex>
#include <string_view>

#include "common/Weapons.h"
#include "content/sounds/Synth.h"

namespace zd {
namespace {

using enum Synth::Wave;

/// Notes played together, in a sound that lasts until the last has ended.
SoundRef Mix(float peak, std::initializer_list<Synth::Note> notes) {
  // The latest end counts, not the sum of the lengths: the notes of Pickup end at 0.09 and 0.27 s,
  // so it lasts 0.27 s.
  float seconds = 0;
  for (const Synth::Note& note : notes) seconds = std::max(seconds, note.start + note.seconds);
  return Synth(seconds).Add(notes).Finish(peak);
}

/// Scores have one character to a beat: 'a' is the root, each later letter a semitone higher, and '.' a rest.
struct Tune {
  float beat;  ///< Seconds.
  Synth::Wave lead;
  // The melody's size sets the length of the tune. The bass may be shorter, as it starts over when
  // it runs out, but it must not be empty, because its size is used as a divisor.
  std::string_view melody, bass;
};

SoundRef Play(const Tune& tune) {
  // The roots lie two octaves apart, so the same letter in both scores sounds the same note of the
  // scale, four times higher in the lead.
  constexpr float kLeadRoot = 329.63f, kBassRoot = 82.41f;
  const int beats = tune.melody.size();
  Synth synth(beats * tune.beat);
  const auto voice = [&](char letter, int beat, Synth::Wave wave, float root, float volume) {
    // Twelve letters up double the pitch: 'm' in the melody is 329.63 * 2, about 659 Hz.
    const float hertz = root * std::exp2((letter - 'a') / 12.0f);
    // A note lasts one and a half beats and so rings on under the next. In the last beat it runs
    // past the end, where Synth wraps it to the start of the loop.
    if (letter != '.') synth.Add({wave, beat * tune.beat, 1.5f * tune.beat, hertz, hertz, volume, 3});
  };
  for (int beat = 0; beat < beats; ++beat) {
    voice(tune.melody[beat], beat, tune.lead, kLeadRoot, 0.5f);
    voice(tune.bass[beat % tune.bass.size()], beat, Square, kBassRoot, 0.5f);
  }
  // The drums: a thud on beats 0, 4, 8 and so on, a snap on 4, 12, 20, and a faint hiss on 2, 6,
  // 10. The counts are whole divisions, so a melody of 32 beats gets 8, 4 and 8 of them. Keep its
  // length a multiple of 8, or the pattern breaks where the loop restarts.
  synth.Repeat({Sine, 0, 0.14f, 150, 45}, beats / 4, 4 * tune.beat);
  synth.Repeat({Noise, 4 * tune.beat, 0.12f, 3000, 1500, 0.35f}, beats / 8, 8 * tune.beat);
  return synth.Repeat({Noise, 2 * tune.beat, 0.04f, 8000, 8000, 0.15f}, beats / 4, 4 * tune.beat).Finish(0.5f);
}

SoundRef Clucking() {
  Synth synth(2.4f);
  // Four short clucks, the last ending at 0.85 s, then a cry that rises to 880 Hz and falls from
  // the same pitch at 1.15 s, so its two notes join as one. The rest of the 2.4 s is the pause
  // before the loop repeats.
  synth.Repeat({Saw, 0.1f, 0.09f, 520, 340, 0.7f, 2, 0.01f}, 4, 0.22f);
  return synth.Add({{Saw, 1.05f, 0.1f, 420, 880, 1, 0, 0.02f}, {Saw, 1.15f, 0.3f, 880, 620, 1, 3}}).Finish(0.45f);
}

/// The latch, then a hinge that catches and slips ever faster.
SoundRef Creak() {
  Synth synth(0.5f);
  synth.Add({Bar, 0, 0.06f, 900, 900});
  // The step shrinks from about 0.024 s at the start to 0.010 s near 0.4 s. It stays above zero
  // over this range, which is what ends the loop. The pitch climbs with it, from 460 Hz towards
  // 620.
  for (float at = 0.08f; at < 0.4f; at += 0.028f - at * 0.045f) {
    synth.Add({Bar, at, 0.04f, 420 + at * 500, 420 + at * 500, 0.5f});
  }
  return synth.Finish(0.45f);
}

SoundRef Crickets() {
  Synth synth(4);
  // With a decay of 0 the low murmur holds its level for all four seconds instead of dying away in
  // each round of the loop.
  synth.Add({Noise, 0, 4, 140, 140, 0.15f, 0});
  for (const float start : {0.1f, 0.8f, 1.5f, 2.6f, 3.3f}) {
    synth.Repeat({Sine, start, 0.03f, 4200, 4100, 0.5f, 1}, 4, 0.05f);
  }
  return synth.Add({{Sine, 2, 0.2f, 390, 370, 0.4f, 1, 0.08f}, {Sine, 2.3f, 0.5f, 390, 340, 0.4f, 3, 0.08f}})
      .Finish(0.25f);
}

// clang-format off
SoundRef Synthesise(Sfx sound) {
  // The numbers follow the fields of Synth::Note: start, length, first and last pitch, volume,
  // decay, attack. Those left out take the defaults there. The switch has no default label, so
  // that a compiler can warn when a new Sfx has no case; such a value would end in the null below.
  switch (sound) {
    case Sfx::Footsteps: return Synth(0.62f).Add({{Noise, 0, 0.2f, 420, 160}, {Sine, 0, 0.14f, 70, 40}}).Finish(0.45f);
    case Sfx::Jump: return Mix(0.4f, {{Square, 0, 0.16f, 170, 380, 1, 3}, {Noise, 0, 0.1f, 900, 400, 0.5f}});
    case Sfx::Hurt: return Mix(0.6f, {{Saw, 0, 0.22f, 260, 140, 1, 3, 0.015f}, {Noise, 0, 0.06f, 900, 500}});
    // The rush of air swells and rises until 0.1 s, exactly when the thud and the slap begin.
    case Sfx::Punch: return Mix(0.6f, {{Noise, 0, 0.1f, 400, 1800, 0.3f, 0, 0.08f}, {Sine, 0.1f, 0.14f, 170, 55}, {Noise, 0.1f, 0.06f, 1500, 500}});
    case Sfx::Chop: return Mix(0.5f, {{Noise, 0.1f, 0.18f, 300, 2400, 1, 0, 0.17f}, {Noise, 0.28f, 0.16f, 2400, 400}});
    case Sfx::Reload: return Mix(0.5f, {{Bar, 0.1f, 0.06f, 1300, 1200}, {Noise, 0.2f, 0.2f, 2500, 900, 0.3f}, {Bar, 1.3f, 0.09f, 600, 520}, {Noise, 1.3f, 0.05f, 4000, 3000}, {Noise, 2.2f, 0.1f, 1500, 4000, 0.4f, 0}, {Bar, 2.36f, 0.08f, 1700, 1500}});
    case Sfx::ChangeWeapon: return Mix(0.35f, {{Noise, 0, 0.2f, 700, 2200, 0.4f, 1, 0.1f}, {Bar, 0.22f, 0.06f, 1100, 1000}, {Bar, 0.3f, 0.06f, 1500, 1400}});
    case Sfx::Pickup: return Mix(0.4f, {{Square, 0, 0.09f, 660, 660, 1, 2}, {Square, 0.07f, 0.2f, 990, 990}});
    case Sfx::Drink: return Synth(1.6f).Repeat({Sine, 0.1f, 0.13f, 170, 460, 1, 2, 0.02f}, 4, 0.36f).Finish(0.5f);
    case Sfx::Chicken: return Clucking();
    case Sfx::Death: return Mix(0.6f, {{Noise, 0, 0.3f, 1600, 200}, {Square, 0.03f, 0.6f, 520, 90, 0.8f, 3}});
    case Sfx::ZipAttach: return Mix(0.5f, {{Bar, 0, 0.08f, 1500, 1500}, {Bar, 0.06f, 0.35f, 820, 800}});
    // Sixteen clicks 0.0625 s apart fill the second exactly, so their rhythm runs on across the
    // loop. The two held notes have no decay for the same reason.
    case Sfx::ZipLine: return Synth(1).Add({{Saw, 0, 1, 310, 310, 0.5f, 0}, {Noise, 0, 1, 2600, 2600, 0.3f, 0}}).Repeat({Bar, 0, 0.04f, 1200, 1200, 0.4f}, 16, 0.0625f).Finish(0.3f);
    case Sfx::Glider: return Mix(0.7f, {{Noise, 0, 0.3f, 300, 1800, 0.5f, 0, 0.25f}, {Noise, 0.3f, 0.7f, 700, 150}, {Sine, 0.3f, 0.25f, 110, 50}});
    case Sfx::DanceDisco: return Play({0.125f, Square, "m.mp.m.k.h.k.m..m.mp.r.t.r.p.m..", "a.m.a.m.d.p.d.p.f.r.f.r.h.t.h.t."});
    case Sfx::DanceRobot: return Play({0.125f, Saw, "a.a.m.a..ak.a.h.a.a.m.a..ap.o.m.", "aa.a..a.aa.a.d.f"});
    case Sfx::DanceFolk: return Play({0.1f, Bar, "h.h.ihf.e.f.h...f.f.hfe.b.e.a...", "a.h.a.h.b.i.a.h."});
    case Sfx::DanceSwing: return Play({0.15f, Sine, "a..eh..jm..jh...f..jm..nm..jh...", "a...e...h...j...f...j...h...c..."});
    case Sfx::Blast: return Mix(0.95f, {{Noise, 0, 0.3f, 5000, 600}, {Noise, 0, 1.8f, 420, 50}, {Sine, 0, 0.8f, 90, 28, 1.5f}});
    case Sfx::Rocket: return Mix(0.8f, {{Sine, 0, 0.2f, 160, 50}, {Noise, 0, 1.3f, 3200, 500, 0.8f, 4, 0.04f}});
    case Sfx::DoorOpens: return Creak();
    case Sfx::DoorShuts: return Mix(0.65f, {{Bar, 0.25f, 0.25f, 95, 95}, {Noise, 0.25f, 0.03f, 3000, 3000, 0.4f}, {Bar, 0.29f, 0.06f, 800, 800, 0.4f}});
    case Sfx::Box: return Mix(0.5f, {{Bar, 0, 0.15f, 210, 190}, {Sine, 0.1f, 0.3f, 784, 784, 0.5f}, {Sine, 0.18f, 0.3f, 988, 988, 0.5f}, {Sine, 0.26f, 0.5f, 1319, 1319, 0.5f}});
    case Sfx::BoxIsNear: return Mix(0.25f, {{Sine, 0, 0.5f, 1568, 1568, 1, 4, 0.02f}, {Sine, 0.09f, 0.6f, 2093, 2093, 0.7f, 4, 0.02f}});
    case Sfx::WoodHit: return Mix(0.65f, {{Bar, 0, 0.18f, 190, 190}, {Bar, 0.01f, 0.1f, 430, 430, 0.5f}, {Noise, 0, 0.03f, 4000, 4000, 0.5f}});
    case Sfx::MetalHit: return Mix(0.6f, {{Bar, 0, 0.5f, 310, 310}, {Bar, 0, 0.32f, 1130, 1130, 0.7f}, {Noise, 0, 0.03f, 6000, 6000, 0.5f}});
    case Sfx::WoodBreaks: return Synth(0.8f).Add({Noise, 0, 0.6f, 2600, 300}).Repeat({Bar, 0, 0.12f, 240, 170}, 4, 0.11f).Repeat({Bar, 0.05f, 0.08f, 520, 460, 0.5f}, 4, 0.17f).Finish();
    case Sfx::Build: return Synth(0.5f).Repeat({Bar, 0, 0.14f, 260, 240}, 3, 0.14f).Repeat({Noise, 0, 0.02f, 4000, 4000, 0.5f}, 3, 0.14f).Finish(0.6f);
    // Two seconds hold whole numbers of cycles, 124 at 62 Hz and 187 at 93.5 Hz, so neither drone
    // is cut in mid-wave where the loop restarts. Keep that when changing a pitch or the length.
    case Sfx::Aeroplane: return Mix(0.5f, {{Saw, 0, 2, 62, 62, 1, 0}, {Square, 0, 2, 93.5f, 93.5f, 0.6f, 0}, {Noise, 0, 2, 320, 320, 0.5f, 0}});
    // Gusts of 3 s start every second in a sound of 4 s. The last two wrap to the beginning, so
    // three overlap at every moment and the wind never drops out.
    case Sfx::Wind: return Synth(4).Repeat({Noise, 0, 3, 250, 900, 1, 3, 1.5f}, 4, 1).Finish(0.45f);
    case Sfx::Ticking:  // Up to the swap of roles.
      // High ticks fall on the whole seconds and lower ones on the halves. The last is at 4.5 s,
      // so the loop keeps the half-second pace.
      return Synth(5).Repeat({Bar, 0, 0.04f, 1800, 1800}, 5, 1).Repeat({Bar, 0.5f, 0.04f, 1350, 1350}, 5, 1).Finish(0.45f);
    case Sfx::Night: return Crickets();
    case Sfx::Click: return Mix(0.35f, {{Sine, 0, 0.06f, 900, 1400}});
    case Sfx::Warning: return Synth(1.5f).Repeat({Square, 0, 0.4f, 440, 660, 1, 1, 0.04f}, 3, 0.5f).Finish(0.4f);
    case Sfx::Fanfare: return Mix(0.5f, {{Square, 0, 0.2f, 523, 523, 1, 2}, {Square, 0.15f, 0.2f, 659, 659, 1, 2}, {Square, 0.3f, 0.2f, 784, 784, 1, 2}, {Square, 0.45f, 1, 1047, 1047, 1, 4}, {Square, 0.45f, 1, 659, 659, 0.6f, 4}});
  }
  return nullptr;
}
// clang-format on

/// A shot is a crack, a thump and an echo.
struct Report {
  float crackHertz, thumpHertz, seconds;
};

// Row order ties a report to its gun, as ShotSounds makes one sound per row. With too few rows the
// array would still compile, its last entries filled with zeros.
constexpr std::array<Report, WeaponNumber::kGunCount> kReports{{
    {5200, 190, 0.26f},
    {3200, 130, 0.34f},
    {4300, 165, 0.28f},
    {2300, 150, 0.2f},
    {6000, 215, 0.24f},
    {2900, 240, 0.17f},
    {7000, 330, 0.12f},
    {4800, 280, 0.3f},
    {3700, 270, 0.16f},
    {4200, 95, 1.1f},
    {5600, 120, 0.85f},
    {2600, 110, 0.15f},
    {2100, 105, 0.6f},
    {1700, 85, 0.7f},
    {2700, 125, 0.48f},
}};

}  // namespace

const SoundRef& SoundOf(Sfx sound) {
  // Each sound has its own flag, so threads that ask for the same one wait for a single synthesis,
  // while other sounds are not held up. The array is static and its entries are not replaced, so
  // the returned references stay valid.
  static std::array<std::pair<std::once_flag, SoundRef>, kSfxCount> made;
  auto& entry = made[static_cast<int>(sound)];
  std::call_once(entry.first, [&] { entry.second = Synthesise(sound); });
  return entry.second;
}

std::span<const SoundRef> ImpactSounds() {
  // The first caller pays for all six, and C++ makes other threads wait for that. The vector is
  // not changed afterwards, so the span stays good.
  static const std::vector<SoundRef> kImpacts = [] {
    std::vector<SoundRef> impacts;
    for (const float whine : {1500, 1800, 2100, 2500, 2900, 3400}) {
      // The whine sets both notes: at 1500 the burst of noise falls from 3000 to 600 and the
      // ricochet from 1500 to 750 Hz.
      impacts.push_back(Mix(0.5f, {{Noise, 0, 0.07f, whine * 2, 600}, {Sine, 0.01f, 0.2f, whine, whine / 2, 0.25f}}));
    }
    return impacts;
  }();
  return kImpacts;
}

std::span<const SoundRef> ShotSounds() {
  static const std::vector<SoundRef> kShots = [] {
    std::vector<SoundRef> shots;
    for (const auto& [crack, thump, seconds] : kReports) {
      // The first row, {5200, 190, 0.26}, gives a crack from 5200 to 1300 lasting 0.091 s, a thump
      // from 190 to about 63 Hz lasting 0.13 s, and an echo from 1040 to 150 over the full 0.26 s.
      // The echo is the longest, so it sets the length of the sound.
      shots.push_back(Mix(0.7f, {{Noise, 0, seconds * 0.35f, crack, crack / 4},
                                 {Sine, 0, seconds * 0.5f, thump, thump / 3},
                                 {Noise, 0, seconds, crack / 5, 150, 0.35f}}));
    }
    return shots;
  }();
  return kShots;
}

}  // namespace zd
