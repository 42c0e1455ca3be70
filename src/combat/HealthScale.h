#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// Where a health value lies on the scale that players and bots share.
enum class Vitality { Standing, KnockedDown, Eliminated };

constexpr Vitality VitalityOf(float health) {
  return health > 0 ? Vitality::Standing : health > -0.5f ? Vitality::KnockedDown : Vitality::Eliminated;
}

/// The direction that travels with a hit, from 0 to under 360: 0 is from straight ahead, 90 from the victim's left.
inline float HitDirection(Vec3 attacker, const Object& victim) {
  return WrapAngle(SignedAngle(attacker - victim.Position(), victim.Forward(), kUp));
}

/// What is left after a hit whose amount another client chose. No hit heals, and no number of them makes the result too
/// large to stream.
inline float HealthAfterHit(float health, float amount) {
  constexpr float kLowest = -1000;
  return std::max(health - std::max(amount, 0.0f), kLowest);
}

}  // namespace zd
