#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace zd {

/// What a particle system emits. Each particle varies a little in lifetime, speed and size.
struct ParticleEffect {
  enum class Shape {
    Puff,  ///< A disc with a soft rim: smoke, dust.
    Glow,  ///< A bright core that adds its light: fire, sparks, shimmer.
    Chip,  ///< A spinning square: splinters, leaves, feathers.
  };

  Shape shape = Shape::Puff;
  int count = 12;      ///< In one burst, or alive at once while looping.
  bool loops = false;  ///< A steady stream until stopped, in place of one burst.
  float lifetime = 1;

  float speed = 3;
  Vec3 direction = kUp;  ///< In the object's space.
  float spread = 180;    ///< The widest angle from `direction`; 180 is every way.
  float radius = 0;      ///< Particles start within this distance of the object.
  float gravity = 0;     ///< Downward acceleration; negative rises.
  float drag = 0;        ///< The rate, per second, at which speed dies away.

  float startSize = 1;
  float endSize = 1;
  Color startColor = kWhite;
  Color endColor = kWhite.WithAlpha(0);
};

}  // namespace zd
