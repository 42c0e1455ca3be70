/*
 * Builds a single table of all pickups on first use and answers each lookup by a linear scan of
 * it. Fixed entries come first, then one ammunition pack per pool and one gun per weapon number,
 * the last two taken from the shared weapon tables. The tag, loot code and kind lookups all return
 * entries of that table, so two results for the same item have the same address.
 */
#include "combat/Items.h"

#include <algorithm>
#include <vector>

namespace zd {
namespace {

using Kind = Item::Kind;

std::vector<Item> MakeItems() {
  using enum Item::Kind;
  std::vector<Item> items{
      {Scope, 3, "Scope3", "Scopee3", "Scope X3 ", ""},
      {Scope, 6, "Scope6", "Scopee6", "Scope X6", ""},
      {Bag, 0, "Bag1", "Bag1", "Bag (Lv1)", ""},
      {Bag, 1, "Bag2", "Bag2", "Bag (Lv2)", ""},
      {Bag, 2, "Bag3", "Bag3", "Bag (Lv3)", ""},
      {Helmet, 0, "Helmet1", "Helmet1", "Helmet(Lv1)", ""},
      {Helmet, 1, "Helmet2", "Helmet2", "Helmet(Lv2)", ""},
      {Helmet, 2, "Helmet3", "Helmet3", "Helmet(Lv3)", ""},
      {Wood, 0, "Wood", "", "Wood", ""},
      {Medicine, 0, "Medicine", "Medic", "Medicine", "Healing by 50 %"},
      {Grenade, 0, "Grenade", "GRENDLE", "Grenade", "2x"},
      {Launcher, 0, "RPG", "RPG", "RPG-7", ""},
      {Rockets, 0, "RPGGrenade", "RPGbullet", "RPG Grenade", "uses for RPG-7"},
  };
  // Read by pool index, so it must keep the order of `WeaponUmmo` and have an entry for each of
  // its pools.
  constexpr std::string_view kPackCodes[] = {"12GAUGE", "MM7", "MM9", "MM5", "ACP45"};
  for (int pool = 0; pool < std::ssize(WeaponUmmo); ++pool) {
    items.push_back({Ammo, pool, WeaponUmmo[pool], kPackCodes[pool], WeaponUmmo[pool], "30 Ammo"});
  }
  for (int number = 0; number < WeaponNumber::kGunCount; ++number) {
    const auto& gun = WeaponNowList[number];
    const std::string ammo(WeaponUmmo[static_cast<int>(gun.ammo)]);
    items.push_back({Gun, number, gun.name, gun.name, gun.name, "Uses " + ammo});
  }
  return items;
}

const Item* FindItem(std::string_view Item::*field, std::string_view text) {
  // Wood has an empty loot code, which an empty text would match; the check on the text turns that
  // into null.
  const auto found = std::ranges::find(AllItems(), text, field);
  return text.empty() || found == AllItems().end() ? nullptr : &*found;
}

}  // namespace

std::span<const Item> AllItems() {
  // Never changed once built, so pointers to its items can be kept.
  static const std::vector<Item> kItems = MakeItems();
  return kItems;
}

const Item* ItemTagged(std::string_view tag) { return FindItem(&Item::tag, tag); }

const Item* ItemOfLootCode(std::string_view code) { return FindItem(&Item::lootCode, code); }

const Item& ItemOf(Item::Kind kind, int number) {
  return *std::ranges::find_if(AllItems(),
                               [&](const Item& item) { return item.kind == kind && item.number == number; });
}

const Item* PackFor(const Item& weapon) {
  if (weapon.kind == Kind::Launcher) return &ItemOf(Kind::Rockets);
  // The gun's ammunition type doubles as the pool number: a type of value 2 yields the pack
  // numbered 2, whose loot code is "MM9".
  return weapon.kind == Kind::Gun ? &ItemOf(Kind::Ammo, static_cast<int>(WeaponNowList[weapon.number].ammo)) : nullptr;
}

}  // namespace zd
