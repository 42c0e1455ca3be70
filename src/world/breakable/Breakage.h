#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/Object.h"

namespace zd {

/// Takes `damage` from `health` and tells whether it has run out. Tenths do not add up exactly in float, so a
/// remainder too small to be meant counts as nothing.
inline bool WearDown(float& health, float damage) {
  constexpr float kRoundingError = 1e-4f;
  health -= damage;
  return health <= kRoundingError;
}

/// Enables the animator, if there is one, for long enough to play what `trigger` starts. `afterwards` runs on
/// `owner`'s timer "DisAnimator".
void PlayHitAnimation(Component& owner, std::string_view trigger, std::function<void()> afterwards = {});

/// Breaks the object that a `DestoryProp` call names, hidden or not, and returns where it stood. The kinds are
/// "Forward", "Up", "Square", "Tree" and "Wall". A name that no standing object of that kind bears does nothing.
std::optional<Vec3> BreakByKind(Scene& scene, std::string_view name, std::string_view kind);

}  // namespace zd
