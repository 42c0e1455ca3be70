#pragma once

#include <optional>
#include <span>

#include "common/Weapons.h"
#include "platform/render/MeshRenderer.h"

namespace zd {

class Mannequin;

/// Shows what a character carries: the weapons in its hands and on its back, its bag, helmet and flying gear.
/// Each place has one renderer, which is handed the model. A number that a list lacks shows nothing.
class ChangeWeaponHand final : public Component {
 public:
  /// Empties the hands at once; the weapon appears when the arm has reached for it.
  void ActiveWeaponHand(int weaponNumber);
  void ActiveWeaponBag(int weaponNumber);
  void InActiveWeaponBag(int weaponNumber);
  /// Styles count from 1.
  void ChangeWeaponStyle(int style);
  void ActiveBag(int level);
  void ActiveHelmet(int level);
  void ActiveGlider(int state) { Glider->SetActive(state != 0); }
  /// Everything but the wing suit.
  void HideAllWeapon();
  void HideWindFlying() { WindFlyingObject->SetActive(false); }

  std::optional<int> WeaponInHand() const;
  bool IsOnBack(int weaponNumber) const;

  // The models. A skin goes on slot 0 of a weapon; the axe has nothing in that slot.
  std::span<const MeshRef> WeaponHands, WeaponBag;  ///< By weapon number.
  std::span<const MeshRef> Bags, Helmets;           ///< By level.
  std::span<const MaterialRef> WeaponStyles;

  Handle<Mannequin> body;
  Handle<MeshRenderer> hand, back, bag, helmet;
  std::array<Handle<Object>, 2> slings;  ///< Where weapons hang on the back.
  Handle<Object> muzzle;                 ///< A child of the hand; kept at the tip of the weapon.
  Handle<Object> WindFlyingObject;       ///< The wing suit.
  Handle<Object> Glider;

  int numberweapon = WeaponNumber::kNothing;  ///< Last asked for in the hands.

 private:
  void ActiveWeaponnn();
  void Sling(int weaponNumber);
};

}  // namespace zd
