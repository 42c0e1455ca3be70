#pragma once

#include "content/island/Island.h"
#include "content/island/IslandLayout.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleEffect.h"

/// The steps of `BuildIsland`, and what they share.
namespace zd::island {

Object& AddBreakable(Scene& scene, const IslandLayout::Breakable& plan, std::size_t number);
void AddHouse(Scene& scene, int house, const std::vector<Handle<Object>>& furniture);
void AddDoor(Scene& scene, const IslandLayout::Door& plan);
void AddStreetBeds(Scene& scene, const IslandLayout::Hamlet& hamlet);
void AddPartsTable(Scene& scene);
void AddZipLine(Scene& scene, const IslandLayout::ZipLine& plan);
void AddWaitingArea(Scene& scene, IslandTier tier);

/// A graph that rests, and plays `clip` once for each `trigger`.
AnimationGraphRef Reaction(std::string_view trigger, Clip clip);
/// Adds a disabled animator, for a breakable to enable when it is hit.
void AddHitAnimator(Object& object, AnimationGraphRef graph);
/// Flying bits of something broken, from within `radius`.
ParticleEffect Debris(Color color, int count, float radius);
/// An inactive child that plays the effect when it is shown.
Object& AddExplosion(Object& parent, Vec3 localPosition, const ParticleEffect& effect);

}  // namespace zd::island
