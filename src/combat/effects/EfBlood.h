#pragma once

#include <vector>

#include "platform/scene/Catalog.h"
#include "platform/scene/Object.h"

namespace zd {

class Label;
class ParticleSystem;
class PlayerSettingScriptNow;

/// Shows the shooter that a character was hit: a burst, and with every other burst a number.
class EfBlood final : public Component {
 public:
  void BloodNowWeapon();
  /// For a blow, which takes a moment to land.
  void BloodNow();

  Handle<ParticleSystem> BloodPart;
  Template DamageNumber;
  std::vector<int> Damagenub;  ///< The numbers are for show, and picked from these.

 private:
  int checknum = 2;
};

/// Keeps a number on the screen over its object's place in the world.
class DamageNumberSc final : public Component {
 public:
  void LateUpdate() override;

  Handle<Label> Te;
};

/// Marks an avatar's object as a target for the call `TakeDamagee`, which a shooter that hits the object sends
/// through the object's view.
class FxDamage2 final : public Component {
 public:
  void Awake() override;

  Handle<PlayerSettingScriptNow> pm;  ///< The avatar that takes the damage, if it is one.
};

}  // namespace zd
