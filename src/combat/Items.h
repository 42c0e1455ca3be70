#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/Weapons.h"

namespace zd {

/// A kind of thing that can lie on the ground and be picked up.
struct Item {
  enum class Kind { Gun, Ammo, Scope, Bag, Helmet, Wood, Medicine, Grenade, Launcher, Rockets };

  Kind kind;
  int number;                 ///< A gun's weapon number, an ammunition's pool, a scope's power, or a level from 0.
  std::string_view tag;       ///< Of its object, and its name in `Destoryobject`.
  std::string_view lootCode;  ///< Its name in `BoxWeaponAndAmmo`; empty for wood, which is never loot.
  std::string_view title;
  std::string description;
};

std::span<const Item> AllItems();

/// Null for a text that names no item.
const Item* ItemTagged(std::string_view tag);
const Item* ItemOfLootCode(std::string_view code);

/// The item must exist.
const Item& ItemOf(Item::Kind kind, int number = 0);
/// What a gun or the launcher is loaded with; null for other items.
const Item* PackFor(const Item& weapon);

}  // namespace zd
