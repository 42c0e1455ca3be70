#pragma once

#include <vector>

#include "platform/math/Random.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Component.h"

namespace zd {

/// Emits particles, which move with its object. Nothing is simulated: where they are follows from the time since
/// `Play`, and is worked out only when somebody looks.
class ParticleSystem final : public Component {
 public:
  struct Particle {
    Vec3 position;
    float size;
    float spin;  ///< Radians.
    Color color;
  };

  explicit ParticleSystem(const ParticleEffect& emitted = {}, bool playsOnEnable = false)
      : effect(emitted), playOnEnable(playsOnEnable) {}

  /// Starts a burst afresh; a stream that already flows goes on.
  void Play();
  /// Emits no more. Particles already out live on.
  void Stop();
  /// Emitting, or with a burst still in the air.
  bool IsPlaying() const;

  /// Adds the particles that are alive now, in world space.
  void CollectParticles(std::vector<Particle>& particles) const;
  /// No particle gets further from the object than this.
  float Reach() const;

  void OnEnable() override;
  void OnDisable() override;

  ParticleEffect effect;
  bool playOnEnable;

 private:
  static constexpr double kNever = 1e30;

  double Now() const;
  Particle ParticleAt(float age, float lifetime, Random& random) const;

  double startedAt_ = kNever;
  double stoppedAt_ = kNever;
};

}  // namespace zd
