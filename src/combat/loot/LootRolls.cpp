/*
 * Decides what boxes and eliminated players give, and sends the result to every client. Each roll
 * gathers drops with a random identity and an offset from a centre; only the sending client rolls,
 * and the others create what they are told. The random numbers are drawn in sequence, so
 * reordering the steps changes what a given generator yields.
 */
#include "combat/loot/LootRolls.h"

#include "common/Calls.h"
#include "platform/net/NetworkView.h"

namespace zd {
namespace {

using Kind = Item::Kind;

// An entry's chance is the number of its rows.
constexpr std::string_view kWeaponTable[] = {"M16A4",     "AKM",  "AWP",  "RPG", "SCAR",  "TOMMY GUN", "M416", "UMP9",
                                             "MICRO UZI", "S686", "UMP5", "AKM", "M16A4", "M24",       "UMP9", "S1897",
                                             "SCAR",      "AKM",  "S12K", "AKM", "RPG",   "GRENDLE",   "SCAR"};
constexpr std::string_view kGearTable[] = {"Bag1", "Bag2", "Bag3", "Helmet1", "Helmet2", "Helmet3"};
constexpr std::string_view kAmmunitionTable[] = {"12GAUGE", "MM7", "MM9", "MM5", "ACP45", "RPGbullet"};

/// The range of the whole-number offsets along x and z.
struct Scatter {
  int low, high;
};
constexpr Scatter kClose{-3, 2}, kLoose{-4, 2}, kWide{-5, 5};

/// A roll in the making.
struct Roll {
  // The reference returned points into the vector and holds only until the next Add, which may
  // move the drops. Callers fill in their extra values at once.
  LootDrop& Add(const Item& item, Scatter scatter) {
    const int identity = random.Int(1000, 999998);
    const int x = random.Int(scatter.low, scatter.high), z = random.Int(scatter.low, scatter.high);
    return loot.emplace_back(LootDrop{&item, identity, Vec3(x, 0, z)});
  }
  // Every table entry must be a known loot code, since the lookup's result is dereferenced
  // unchecked. AKM has 4 of the 23 rows of `kWeaponTable`, SCAR 3.
  void AddOneOf(std::span<const std::string_view> table) { Add(*ItemOfLootCode(random.Pick(table)), kClose); }
  bool ComesUpOdd(int highest) { return random.Int(0, highest) % 2 == 1; }

  Random& random;
  Loot loot;
};

}  // namespace

Loot RollWeaponBox(Random& random) {
  Roll roll{random};
  roll.AddOneOf(kWeaponTable);
  if (roll.ComesUpOdd(3)) roll.AddOneOf(kGearTable);
  if (roll.ComesUpOdd(3)) roll.Add(ItemOf(Kind::Medicine), kLoose);
  const int scope = random.Int(0, 13);
  // A roll of 1 gives scope number 3 and a roll of 4 gives number 6; any other gives none.
  if (scope == 1 || scope == 4) roll.Add(ItemOf(Kind::Scope, scope == 4 ? 6 : 3), kWide);
  return roll.loot;
}

Loot RollAmmoBox(Random& random, const Belongings& opener) {
  Roll roll{random};
  // Either one random pack, or packs to suit what the opener carries. The random pack after this
  // branch comes in both cases, so the box is never empty, even for an opener without guns.
  if (roll.ComesUpOdd(4)) {
    roll.AddOneOf(kAmmunitionTable);
  } else {
    for (const std::optional<int> gun : opener.guns) {
      if (!gun) continue;
      LootDrop& pack = roll.Add(*PackFor(ItemOf(Kind::Gun, *gun)), kClose);
      pack.howmuch = random.Int(0, 2);
    }
    // Rolls of 0 and 3 pass, and no number is drawn when there is no launcher.
    if (opener.launcher && random.Int(0, 4) % 3 == 0) roll.Add(ItemOf(Kind::Rockets), kClose);
  }
  roll.AddOneOf(kAmmunitionTable);
  for (LootDrop& pack : roll.loot) pack.IsweapoBox = false;
  return roll.loot;
}

Loot RollDeathDrop(Random& random, const Belongings& fallen) {
  Roll roll{random};
  for (const std::optional<int> number : fallen.guns) {
    if (!number) continue;
    const Item& gun = ItemOf(Kind::Gun, *number);
    roll.Add(gun, kWide);
    // `CreateLoot` also lays a pack beside a gun, so a fallen gun brings two packs in all.
    LootDrop& pack = roll.Add(*PackFor(gun), kWide);
    pack.IsweapoBox = false;
    pack.howmuch = 2;
  }
  if (fallen.launcher) {
    roll.Add(ItemOf(Kind::Launcher), kWide);
    roll.Add(ItemOf(Kind::Rockets), kWide);
  }
  for (const Item* gear : {fallen.scope, fallen.bag, fallen.helmet}) {
    if (gear) roll.Add(*gear, kWide);
  }
  if (fallen.medicine) roll.Add(ItemOf(Kind::Medicine), kWide);
  return roll.loot;
}

void SendLoot(NetworkView& view, const Loot& loot, Vec3 around, const std::string& box) {
  // One call for each drop, each naming the box. Empty loot sends nothing and so opens no box.
  for (const LootDrop& drop : loot) {
    const Vec3 at = around + drop.offset;
    view.Send(calls::BoxWeaponAndAmmo, To::All, at.x, at.y, at.z, 0, std::string(drop.item->lootCode),
              std::to_string(drop.identity), box, drop.IsweapoBox, drop.howmuch);
  }
}

}  // namespace zd
