#pragma once

#include <array>
#include <vector>

#include "combat/Items.h"
#include "platform/math/Math.h"
#include "platform/math/Random.h"

namespace zd {

class NetworkView;

/// One item on its way into the world.
struct LootDrop {
  const Item* item;
  int identity;
  Vec3 offset;
  bool IsweapoBox = true;  ///< This and `howmuch` travel, though no receiver reads them.
  int howmuch = 0;
};
using Loot = std::vector<LootDrop>;

/// What the rolls need to know of a player's inventory.
struct Belongings {
  std::array<std::optional<int>, 2> guns;
  bool launcher = false;
  const Item *scope = nullptr, *bag = nullptr, *helmet = nullptr;
  bool medicine = false;
};

Loot RollWeaponBox(Random& random);
Loot RollAmmoBox(Random& random, const Belongings& opener);
/// What the eliminated leave behind. A bot's belongings are its gun and, with luck, medicine.
Loot RollDeathDrop(Random& random, const Belongings& fallen);

inline constexpr char kNoBox[] = "none";

/// Has every client create the loot around a point. The view's object needs a `LootReceiver`.
void SendLoot(NetworkView& view, const Loot& loot, Vec3 around, const std::string& box = kNoBox);

}  // namespace zd
