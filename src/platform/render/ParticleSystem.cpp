/*
 * Derives every particle from the clock: Play and Stop only note times, and CollectParticles works
 * out from them which particles are out and how old they are. A particle's random numbers come
 * from a generator seeded with the start time and its number, so each look finds the same
 * particle. They must be drawn in the same order every time, first the lifetime and then those in
 * ParticleAt.
 */
#include "platform/render/ParticleSystem.h"

#include <bit>

#include "platform/scene/Client.h"

namespace zd {
namespace {

// Each particle has between this share of the effect's value and all of it.
constexpr float kLeastLifetime = 0.65f;
constexpr float kLeastSpeed = 0.4f;
constexpr float kLeastSize = 0.65f;
constexpr float kFastestSpin = 9;  // Radians a second.

/// A direction within `spread` degrees of forward, every one equally likely.
Vec3 DirectionInCone(float spread, Random& random) {
  const float along = random.Float(std::cos(glm::radians(spread)), 1);
  const float across = std::sqrt(std::max(1 - along * along, 0.0f));
  const float turn = random.Float(0, 2 * kPi);
  return {across * std::cos(turn), across * std::sin(turn), along};
}

/// How far a particle has come for each unit of its first speed.
float Travel(float age, float drag) { return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age; }

}  // namespace

void ParticleSystem::Play() {
  if (effect.loops && IsPlaying()) return;
  startedAt_ = Now();
  stoppedAt_ = kNever;
}

// The earlier time wins, so a second call does not prolong a stream. A burst flies on, since
// CollectParticles looks at this time only for streams.
void ParticleSystem::Stop() { stoppedAt_ = std::min(stoppedAt_, Now()); }

bool ParticleSystem::IsPlaying() const {
  return startedAt_ != kNever && stoppedAt_ == kNever && (effect.loops || Now() < startedAt_ + effect.lifetime);
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

// With no start time, CollectParticles returns at once, so particles already out vanish too.
void ParticleSystem::OnDisable() { startedAt_ = kNever; }

float ParticleSystem::Reach() const {
  const float life = effect.lifetime;
  // Takes every random share at its largest. The default effect reaches 0 + 3 * 1 + 0 + 1 = 4.
  return effect.radius + effect.speed * Travel(life, effect.drag) + std::abs(effect.gravity) * life * life / 2 +
         std::max(effect.startSize, effect.endSize);
}

void ParticleSystem::CollectParticles(std::vector<Particle>& particles) const {
  const double now = Now();
  const double lastBirth = effect.loops ? std::min(now, stoppedAt_) : startedAt_;
  if (now < startedAt_ || now - lastBirth >= effect.lifetime) return;

  // The scene's random source is left alone, so that looking never changes the game.
  const std::uint64_t seed = Random(std::bit_cast<std::uint64_t>(startedAt_)).Next();
  const double interval = effect.loops ? effect.lifetime / effect.count : 0;
  // A stream bears one particle each interval, so only the last `count` can be alive. With a
  // lifetime of 2 and a count of 4 the interval is 0.5; after 3.2 seconds the newest is number 6,
  // and numbers 3 to 6 are 1.7, 1.2, 0.7 and 0.2 old. In a burst all share one age.
  const auto newest = effect.loops ? static_cast<std::int64_t>((lastBirth - startedAt_) / interval) : effect.count - 1;
  for (auto number = std::max<std::int64_t>(newest - effect.count + 1, 0); number <= newest; ++number) {
    Random random(seed ^ Random(number).Next());
    const auto age = static_cast<float>(now - startedAt_ - number * interval);
    const float lifetime = effect.lifetime * random.Float(kLeastLifetime, 1);
    if (age < lifetime) particles.push_back(ParticleAt(age, lifetime, random));
  }
}

double ParticleSystem::Now() const { return GetClient().clock.time; }

ParticleSystem::Particle ParticleSystem::ParticleAt(float age, float lifetime, Random& random) const {
  Vec3 local = DirectionInCone(180, random);
  local *= effect.radius * std::sqrt(random.Float(0, 1));
  const Vec3 heading = LookRotation(effect.direction) * DirectionInCone(effect.spread, random);
  local += heading * effect.speed * random.Float(kLeastSpeed, 1) * Travel(age, effect.drag);

  const float progress = age / lifetime;
  // The offset turns with the object, but gravity pulls along the world's axis. Adding 1 to the
  // age gives each particle a different angle at birth.
  return {.position = Self().Position() + Self().Rotation() * local - kUp * (effect.gravity * age * age / 2),
          .size = Lerp(effect.startSize, effect.endSize, progress) * random.Float(kLeastSize, 1),
          .spin = random.Float(-kFastestSpin, kFastestSpin) * (age + 1),
          .color = Lerp(effect.startColor, effect.endColor, progress)};
}

}  // namespace zd
