#pragma once

#include "platform/render/ParticleEffect.h"
#include "platform/scene/Catalog.h"

/// What shots, blows and blasts look and sound like.

namespace zd {

Template ImpactSmokeTemplate();
Template TracerTemplate();
/// A tracer that bursts into blood or grit where it strikes, for the shots of others that hurt. Each is a physics
/// body while it flies, so the shots between are shown by plain tracers.
Template BulletTemplate();
Template GrenadeTemplate();

/// Adds the effects relays that every match scene has.
void AddEffectsRelays(Scene& scene);
/// Adds an `FxMandid` to an object that has a `NetworkView`.
void AddEffectsRelay(Object& object);

/// Lets an avatar or a bot be seen to be hit, drop loot, break things and swing doors. It needs a `NetworkView`.
void EquipForFighting(Object& character);

}  // namespace zd
