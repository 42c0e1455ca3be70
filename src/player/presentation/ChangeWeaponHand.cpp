/*
 * Hands models to the renderers for hand, back, bag and helmet, looked up by number through
 * `EntryOf`. Weapons change in two steps: the request notes the number at once, and a timer later
 * puts the model in place or takes it off the back. A request for the hands also tells
 * `SoundFiresLinker` and the animator straight away, so they run ahead of what is seen.
 */
#include "player/presentation/ChangeWeaponHand.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "player/presentation/Mannequin.h"
#include "player/presentation/SoundFiresLinker.h"

namespace zd {
namespace {

constexpr float kDrawSeconds = 0.4f;
constexpr float kSlingSeconds = 0.15f;

template <class Ref>
Ref EntryOf(std::span<const Ref> list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

}  // namespace

void ChangeWeaponHand::ActiveWeaponHand(int weaponNumber) {
  numberweapon = Self().Get<SoundFiresLinker>().NumberActiveWeapon = weaponNumber;
  hand->mesh = nullptr;
  Self().Get<Animator>().SetBool("HoldsGun", IsGunNumber(weaponNumber));
  timers.After(kDrawSeconds, "ActiveWeaponnn", [this] { ActiveWeaponnn(); });
}

void ChangeWeaponHand::ActiveWeaponnn() {
  // Reads the number when the timer runs, not when it was set, so of two quick requests the later
  // one shows.
  hand->mesh = EntryOf(WeaponHands, numberweapon);
  if (!hand->mesh) return;
  const Vec3 at = muzzle->LocalPosition();
  muzzle->SetLocalPosition({at.x, at.y, hand->mesh->bounds.max.z});
}

// Each timer carries its own number: a revive slings both guns in one frame.
void ChangeWeaponHand::ActiveWeaponBag(int weaponNumber) {
  timers.After(kSlingSeconds, "ActiveWeaponnnBag", [this, weaponNumber] { Sling(weaponNumber); });
}

void ChangeWeaponHand::InActiveWeaponBag(int weaponNumber) {
  // An unknown number gives an empty model, which matches nothing, as `Sling` never hangs one.
  timers.After(kDrawSeconds, "InActiveWeaponInBagg", [this, model = EntryOf(WeaponBag, weaponNumber)] {
    std::erase_if(back->limbs, [&](const auto& slung) { return slung.mesh == model; });
  });
}

void ChangeWeaponHand::Sling(int weaponNumber) {
  const MeshRef model = EntryOf(WeaponBag, weaponNumber);
  if (!model || IsOnBack(weaponNumber)) return;
  const bool firstTaken = std::ranges::any_of(back->limbs, [&](const auto& slung) { return slung.joint == slings[0]; });
  // `firstTaken` serves as the index: 0 while the first sling is free, 1 once a weapon hangs
  // there.
  back->limbs.push_back({model, slings[firstTaken]});
}

void ChangeWeaponHand::ChangeWeaponStyle(int style) {
  // Style 1 is entry 0; a style of 0 or past the end keeps the present material.
  if (style >= 1 && style <= std::ssize(WeaponStyles)) hand->materials = back->materials = {WeaponStyles[style - 1]};
}

void ChangeWeaponHand::ActiveBag(int level) { bag->mesh = EntryOf(Bags, level); }

void ChangeWeaponHand::ActiveHelmet(int level) {
  helmet->mesh = EntryOf(Helmets, level);
  body->MakeRoomForHelmet(helmet->mesh != nullptr);
}

void ChangeWeaponHand::HideAllWeapon() {
  Self().Get<SoundFiresLinker>().NumberActiveWeapon = WeaponNumber::kNothing;
  hand->mesh = bag->mesh = helmet->mesh = nullptr;
  body->MakeRoomForHelmet(false);
  Self().Get<Animator>().SetBool("HoldsGun", false);
  back->limbs.clear();
  Glider->SetActive(false);
}

std::optional<int> ChangeWeaponHand::WeaponInHand() const {
  // During the draw the renderer is still empty, so this reports nothing although `numberweapon`
  // is already set.
  return hand->mesh ? std::optional(numberweapon) : std::nullopt;
}

bool ChangeWeaponHand::IsOnBack(int weaponNumber) const {
  const MeshRef model = EntryOf(WeaponBag, weaponNumber);
  return std::ranges::any_of(back->limbs, [&](const auto& slung) { return slung.mesh == model; });
}

}  // namespace zd
