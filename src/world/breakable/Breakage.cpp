/*
 * Plays hit animations and breaks objects by name. BreakByKind turns the kind into a component
 * type and its breaking method, and Break applies that to the first object of the name that has
 * the component and is not broken yet.
 */
#include "world/breakable/Breakage.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "world/breakable/BuiltProps.h"
#include "world/breakable/DamageTree.h"
#include "world/breakable/MasterWallScript.h"

namespace zd {
namespace {

constexpr float kAnimatorSeconds = 8;

template <class Breakable>
std::optional<Vec3> Break(Scene& scene, std::string_view name, void (Breakable::*destroy)()) {
  for (Object* object : scene.Named(name)) {
    Breakable* breakable = object->Find<Breakable>();
    // A broken prop keeps its name until it is removed, so without this check a second call could
    // hit it again instead of a standing one that shares the name.
    if (!breakable || breakable->IsBroken()) continue;
    (breakable->*destroy)();
    return object->Position();
  }
  return std::nullopt;
}

}  // namespace

void PlayHitAnimation(Component& owner, std::string_view trigger, std::function<void()> afterwards) {
  const Handle<Animator> animator = owner.Self().Find<Animator>();
  // Without an animator, afterwards never runs.
  if (!animator) return;
  animator->SetEnabled(true);
  animator->SetTrigger(trigger);
  owner.timers.Cancel("DisAnimator");  // An earlier hit's timer would freeze this one's animation halfway.
  owner.timers.After(kAnimatorSeconds, "DisAnimator", [animator, afterwards] {
    animator->SetEnabled(false);
    if (afterwards) afterwards();
  });
}

std::optional<Vec3> BreakByKind(Scene& scene, std::string_view name, std::string_view kind) {
  if (kind == "Forward") return Break(scene, name, &DamProp::DestoryThis);
  if (kind == "Up" || kind == "Square") return Break(scene, name, &DamMasPropTw::Destoryyy);
  if (kind == "Tree") return Break(scene, name, &DamageTree::DestoryThis);
  if (kind == "Wall") return Break(scene, name, &MasterWallScript::Destoryyy);
  return std::nullopt;
}

}  // namespace zd
