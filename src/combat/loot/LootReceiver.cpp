/*
 * Carries out loot calls on this client: it opens the named box, puts items on the ground and
 * removes pickups that were taken. Creation derives each pickup's name from the identity in the
 * call, and removal later searches by that name and a tag. The naming and the calls must therefore
 * agree on every client.
 */
#include "combat/loot/LootReceiver.h"

#include "combat/loot/LootRolls.h"
#include "common/Calls.h"
#include "common/Tags.h"
#include "world/fixtures/LightItem.h"

namespace zd {
namespace {

// From the point that a call names.
constexpr Vec3 kItemPlace{0, 1.6f, 0}, kMiddleBagPlace{0, 1.9f, 0}, kPackPlace{1, 1.6f, -1}, kRocketsPlace{1, 2.2f, -1};

}  // namespace

void LootReceiver::Awake() {
  View().On(calls::Destoryobject, *this, &LootReceiver::Destoryobject);
  View().On(calls::BoxWeaponAndAmmo, *this,
            [this](float x, float y, float z, float yaw, const std::string& code, const std::string& identity,
                   const std::string& box, bool, int) {
              if (box != kNoBox) OpenBox(box);
              // A box opens even if the loot code is unknown; then no item appears.
              if (const Item* item = ItemOfLootCode(code)) CreateLoot(*item, {x, y, z}, yaw, identity);
            });
}

Object& LootReceiver::Create(const Item& item, Vec3 position, Quat rotation) const {
  return GetScene().Instantiate(templateOf_(item), position, rotation);
}

void LootReceiver::Destoryobject(const std::string& name, const std::string& tag) const {
  if (!ItemTagged(tag)) return;
  for (Object* object : GetScene().Named(name)) {
    // A doomed object can still be found by name, so it is passed over in favour of another match.
    // One call removes at most one pickup.
    if (object->Tag() == tag && !object->IsDoomed()) return object->Destroy();
  }
}

void LootReceiver::OpenBox(const std::string& name) const {
  for (Object* object : GetScene().Named(name)) {
    auto* box =
        object->Tag() == tags::kWeaponBox || object->Tag() == tags::kAmmoBox ? object->Find<LightItem>() : nullptr;
    if (box) return box->OpenBox();
  }
}

void LootReceiver::CreateLoot(const Item& item, Vec3 point, float yaw, const std::string& identity) const {
  using enum Item::Kind;
  // Ammunition and rockets are packs themselves and are created once, below; other items are
  // created here and may bring a pack along.
  const bool isPack = item.kind == Ammo || item.kind == Rockets;
  if (!isPack) {
    Create(item, point + (item.tag == "Bag2" ? kMiddleBagPlace : kItemPlace), Euler(0, yaw, 0)).SetName(identity);
  }
  const Item* pack = isPack ? &item : PackFor(item);
  if (!pack) return;
  Object& object = pack->kind == Rockets ? Create(*pack, point + kRocketsPlace, Euler(-90, yaw, 90))
                                         : Create(*pack, point + kPackPlace, Euler(0, yaw, 0));
  // Identity 4821 names a gun "4821" and its pack "48214821_1". The suffix follows the item that
  // was sent, not the pack: only rockets sent as such end in "_995".
  object.SetName(identity + identity + (item.kind == Rockets ? "_995" : "_1"));
}

}  // namespace zd
