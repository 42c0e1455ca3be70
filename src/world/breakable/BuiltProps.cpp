/*
 * Wears down and breaks the props that players build. GetDamage reports when the health is gone,
 * and a separate call shows the effects and removes the object a second later.
 */
#include "world/breakable/BuiltProps.h"

#include "platform/physics/Colliders.h"
#include "world/Showing.h"
#include "world/breakable/Breakage.h"

namespace zd {
namespace {

constexpr float kRemovalDelay = 1;

}  // namespace

bool DamProp::GetDamage(float damage) {
  if (!WearDown(health, damage)) return false;
  // Turned off as soon as the health is gone, without waiting for DestoryThis.
  DisableBox();
  return true;
}

void DamProp::DestoryThis() {
  broken_ = true;
  DisableBox();
  SetActive(Expotion, true);
  Self().Destroy(kRemovalDelay);
}

void DamProp::DisableBox() { Enable<BoxCollider>(Self(), false); }

bool DamMasPropTw::GetDamage(float damage) { return WearDown(health, damage); }

void DamMasPropTw::Destoryyy() {
  broken_ = true;
  SetActive(Expotion, true);
  SetActive(Expotion2, true);
  Self().Destroy(kRemovalDelay);
}

}  // namespace zd
