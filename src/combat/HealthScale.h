#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// Where a health value lies on the scale that players and bots share.
enum class Vitality { Standing, KnockedDown, Eliminated };

inline constexpr float kKnockedDownAt = 0;
inline constexpr float kEliminatedAt = -0.5f;

/// A value within rounding of a threshold, as the threshold itself: five hits of 0.2 from 1 leave about 3e-8 in floats,
/// which should knock down as surely as 0.
constexpr float Settled(float health) {
  constexpr float kRounding = 1e-4f;
  for (const float threshold : {kKnockedDownAt, kEliminatedAt}) {
    if (health - threshold < kRounding && threshold - health < kRounding) return threshold;
  }
  return health;
}

constexpr Vitality VitalityOf(float health) {
  health = Settled(health);
  return health > kKnockedDownAt  ? Vitality::Standing
         : health > kEliminatedAt ? Vitality::KnockedDown
                                  : Vitality::Eliminated;
}

/// The direction that travels with a hit, from 0 to under 360: 0 is from straight ahead, 90 from the victim's left.
inline float HitDirection(Vec3 attacker, const Object& victim) {
  return WrapAngle(SignedAngle(attacker - victim.Position(), victim.Forward(), kUp));
}

/// What is left after a hit whose amount another client chose, settled on a threshold that it all but reaches. No hit
/// heals, and no number of them makes the result too large to stream.
inline float HealthAfterHit(float health, float amount) {
  constexpr float kLowest = -1000;
  return Settled(std::max(health - std::max(amount, 0.0f), kLowest));
}

}  // namespace zd
