/*
 * Keeps what the player carries and moves it between pickups, slots and hands. A pickup goes
 * through TakeWeapon to Stow; rounds first land in a pool per kind, which FillSlot or the timed
 * Every0_3Sec gives to a gun. Draw and PutAway change the drawn slot and tell the other clients
 * how the avatar looks. ShowCounts rewrites the whole weapon bar from this state, so it has to run
 * after the changes.
 */
#include "combat/Inventory.h"

#include "combat/loot/LootReceiver.h"
#include "combat/loot/LootRolls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

using Kind = Item::Kind;
using HandMode = Stance::HandMode;

// What one pickup brings.
constexpr int kRoundsInAPack = 30, kWoodInAPile = 10, kGrenadesInAPack = 2, kRocketsInAPack = 3;
/// The reload's animation is let go of this long before the gun can fire.
constexpr float kReloadFollowThrough = 0.25f;
/// The weapon bar is rewritten at this many ticks of the pool transfer after each pickup, and again from this long
/// after it, for counts that changed behind its back.
constexpr int kRefreshTicks = 20;
constexpr float kRefreshAgainSeconds = 2;

}  // namespace

void Inventory::SetUp() {
  avatar.timers.Every(7, 0.19f, "Every0_3Sec", [this] { Every0_3Sec(); });
  ShowCounts();
}

void Inventory::TakeWeapon(const std::string& tag, const std::string& name) {
  avatar.animator->SetFloat("Body_Vertical_f", 0);
  avatar.animator->SetBool("PickUpItem", true);
  RefreshCountsNowAndLater();
  const Item* item = ItemTagged(tag);
  if (!item) return;
  avatar.Self().Get<LootReceiver>().Destoryobject(name, tag);
  // A gun that this player laid down in a swap is found in laidDown_, and taking it back sends no
  // message. Any other pickup must vanish for the others too.
  if (!TakeBackLaidDown(name, tag)) avatar.View().Send(calls::Destoryobject, To::Others, name, tag);
  Stow(*item);
  ShowCounts();
}

void Inventory::Stow(const Item& item) {
  switch (item.kind) {
    case Kind::Gun: return TakeGun(item.number);
    case Kind::Ammo:
      // Rounds belong to a kind here, not yet to a gun. The flag makes the next Every0_3Sec look
      // for a carried gun that takes them; without one they stay in the pool.
      ammunition.WeaponUmmoCount[item.number] += kRoundsInAPack;
      CheckbulletComeFromEarth = true;
      break;
    case Kind::Scope:
      WhatIsScope = std::to_string(item.number);
      avatar.hud.ScopeUI->SetActive(true);
      break;
    // Only the address is kept, as for the helmet, so the item must outlive this inventory.
    case Kind::Bag: Bag = &item; return avatar.SendLook(calls::ActiveBags, item.number);
    case Kind::Helmet: Helmet = &item; return avatar.SendLook(calls::ActiveHelmets, item.number);
    case Kind::Wood: return avatar.building.SetWood(avatar.building.Wood() + kWoodInAPile);
    case Kind::Medicine: ++MedicineCount; break;
    case Kind::Grenade: GrendleCounter += kGrenadesInAPack; break;
    case Kind::Launcher: hasLauncher = true; break;
    case Kind::Rockets:
      RPGCounter += kRocketsInAPack;
      BulletRPG->SetActive(true);
      break;
  }
}

void Inventory::TakeGun(int gun) {
  CheckbulletComeFromEarth = true;
  // The slots fill in order, 0 and then 1. Only with both taken does a new gun push one out.
  if (BagWharHave[0] && BagWharHave[1]) return SwapGun(gun);
  if (BagWharHave[0] == gun) return;  // A second of the same gun adds nothing.
  FillSlot(BagWharHave[0] ? 1 : 0, gun);
  avatar.SendLook(calls::ActiveWeaponBag, gun);
}

// There is only slot 0 in this mode, and a new gun simply replaces the one in it. An unknown name
// leaves the slot as it was.
void Inventory::TakeWeaponHuntersMode(std::string_view gunName) {
  RefreshCountsNowAndLater();
  if (const auto gun = GunNumber(gunName)) FillSlot(0, *gun);
  ShowCounts();
}

// The pool must reach the reserve before the magazine is filled from it. With 60 rounds in the
// pool, nothing else left and a load of 30, this ends with 30 in each.
void Inventory::FillSlot(int slot, int gun) {
  BagWharHave[slot] = gun;
  ammunition.DrawPool(gun);
  ammunition.AddBulletToWeapon(gun);
}

void Inventory::SwapGun(int gun) {
  // The drawn gun is the one to go, or slot 0 with empty hands. The slot must be filled, which
  // TakeGun has checked.
  const int slot = drawnSlot.value_or(0), old = *BagWharHave[slot];
  Object& laidDown = avatar.Self().Get<LootReceiver>().Create(ItemOf(Kind::Gun, old), swawpnWeapon->Position(),
                                                              swawpnWeapon->Rotation());
  laidDown_.emplace_back(laidDown);
  avatar.SendLook(calls::InActiveWeaponBag, old);
  BagWharHave[slot] = gun;
  // Rounds stay with a gun's number, so its magazine may still hold some from before: 45 become
  // 30, and 15 go to the reserve. Pooled rounds follow at the next Every0_3Sec, since TakeGun
  // raised the flag.
  ammunition.LimitMagazine(gun);
  Draw(slot);
}

void Inventory::Every0_3Sec() {
  if (std::exchange(CheckbulletComeFromEarth, false)) {
    // Of two guns of one kind, the lower number gets the whole pool.
    for (int gun = 0; gun < WeaponNumber::kGunCount; ++gun) {
      if (BagWharHave[0] != gun && BagWharHave[1] != gun) continue;
      ammunition.DrawPool(gun);
      // Only an empty magazine is filled here; one with rounds left just gains reserve.
      if (ammunition.Gshdh_Bullets[gun] == 0) Reload(gun);
    }
  }
  if (!CheckBullet) return;
  ShowCounts();
  // Each pickup sets the count back to 0, so pickups in quick succession keep the bar refreshing.
  if (++HowCounterCheckBullet < kRefreshTicks) return;
  CheckBullet = false;
  HowCounterCheckBullet = 0;
}

void Inventory::RefreshCountsNowAndLater() {
  RefreshCounts();
  avatar.timers.After(kRefreshAgainSeconds, "CheckBulletNow", [this] { RefreshCounts(); });
}

void Inventory::RefreshCounts() {
  CheckBullet = true;
  HowCounterCheckBullet = 0;
}

bool Inventory::TakeBackLaidDown(const std::string& name, const std::string& tag) {
  // Handles of guns that are gone must be dropped first, because the search reads the name and tag
  // through each one.
  std::erase_if(laidDown_, [](const Handle<Object>& gun) { return !gun; });
  const auto found = std::ranges::find_if(
      laidDown_, [&](const Handle<Object>& gun) { return gun->Name() == name && gun->Tag() == tag; });
  if (found == laidDown_.end()) return false;
  laidDown_.erase(found);
  return true;
}

bool Inventory::Reload(int gun) {
  if (!ammunition.AddBulletToWeapon(gun)) return false;
  // The rounds have already moved. Only the gun in hand spends reloaded_, which StepReload then
  // advances; a slung gun is filled without that.
  if (DrawnGun() == gun) reloaded_.Spend();
  ShowCounts();
  return true;
}

void Inventory::StepReload() {
  if (!IsReloading()) return;
  avatar.gunfire.DisFireEffe();
  const bool done = reloaded_.Advance(avatar.DeltaTime(), kReloadSeconds);
  // With 0.2 seconds left the animation is already off, though the reload itself still runs.
  avatar.animator->SetBool("Reload", !done && reloaded_.SecondsLeft() > kReloadFollowThrough);
}

void Inventory::ButtonMenuPressed(int slot) {
  if (!avatar.Iscontrol || !BagWharHave[slot]) return;
  // Pressing the button of the drawn slot puts that gun away; the other button switches straight
  // to its gun.
  drawnSlot == slot ? PutAway(slot) : Draw(slot);
}

void Inventory::ButtonMenuPressed1HuntersMode() {
  if (BagWharHave[0]) drawnSlot ? PutAway(0) : Draw(0);
}

void Inventory::Draw(int slot) {
  // Set before the calls below, as ShowCounts highlights the slot that this names.
  drawnSlot = slot;
  avatar.stance.SetGunMode(true);
  avatar.gunfire.ShowAutoFire();
  avatar.SendLook(calls::SwitchWeaponHand, *BagWharHave[slot]);
  // In Vorezod Ured the slot button makes only the hand call: nothing is slung on the back.
  if (avatar.IsHuntersMode) return ShowCounts();
  avatar.SendLook(calls::InActiveWeaponBag, *BagWharHave[slot]);
  // The drawn gun leaves the back and the other one returns to it. With two slots, 1 - slot is
  // always the other.
  if (const auto other = BagWharHave[1 - slot]) avatar.SendLook(calls::ActiveWeaponBag, *other);
  ShowCounts();
}

// The slot must hold a gun, since its number is read to sling it on the back again.
void Inventory::PutAway(int slot) {
  avatar.stance.SetGunMode(false);
  avatar.SendLook(calls::SwitchWeaponHand, slot == 0 ? WeaponNumber::kSlot1PutAway : WeaponNumber::kEmptyHands);
  if (!avatar.IsHuntersMode) avatar.SendLook(calls::ActiveWeaponBag, *BagWharHave[slot]);
  ClearDrawnSlot();
}

void Inventory::ClearDrawnSlot() {
  drawnSlot.reset();
  ShowCounts();
}

void Inventory::ButtonMisslePressed() {
  Stance& stance = avatar.stance;
  // Lying prone prevents taking the launcher out, but not putting it away.
  if (avatar.Iscontrol && (stance.IsRPG || !stance.IsProno()))
    stance.ModesPlayer(stance.IsRPG ? HandMode::NoRPG : HandMode::RPG);
}

void Inventory::GrendChoose() {
  if (avatar.Iscontrol) avatar.stance.ModesPlayer(avatar.stance.IsGrendle ? HandMode::NoGrendle : HandMode::Grendle);
}

void Inventory::EmptyHands() {
  if (drawnSlot) PutAway(*drawnSlot);
  avatar.stance.PutToolsAway();
}

void Inventory::BoxPressednow(const std::string& box, bool isWeaponBox, Vec3 position) {
  Random& random = avatar.GetClient().random;
  // Only an ammo box is rolled with regard to what the player carries; a weapon box ignores it.
  SendLoot(avatar.View(), isWeaponBox ? RollWeaponBox(random) : RollAmmoBox(random, Carried()), position, box);
}

Belongings Inventory::Carried() const {
  // The scope is stored as its number in text, so 4 is looked up by the tag Scope4.
  return {BagWharHave, hasLauncher, ItemTagged("Scope" + WhatIsScope), Bag, Helmet, MedicineCount > 0};
}

// Repeats the look calls for all that is worn. An empty slot, or a missing bag or helmet, sends
// nothing.
void Inventory::SendEquipment() const {
  for (const std::optional<int> gun : BagWharHave) {
    if (gun) avatar.SendLook(calls::ActiveWeaponBag, *gun);
  }
  if (Bag) avatar.SendLook(calls::ActiveBags, Bag->number);
  if (Helmet) avatar.SendLook(calls::ActiveHelmets, Helmet->number);
}

void Inventory::ShowCounts() const {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const SlotView& view = slotViews[slot];
    const std::optional<int> gun = BagWharHave[slot];
    view.WeaponInMenu->texture = gun ? iconOf(*gun) : nullptr;
    view.WeaponInMenu->SetEnabled(gun.has_value());
    // With empty hands drawnSlot has no value and equals neither slot, so both highlights go off.
    view.showpanalweapon->SetActive(drawnSlot == slot);
    view.GshdhBullet->text = gun ? std::to_string(ammunition.Gshdh_Bullets[*gun]) : "";
    view.GunBullet->text = gun ? std::to_string(ammunition.Gun_Bullets[*gun]) : "";
  }
  ImageMedice->SetActive(MedicineCount > 0);
  ImageGrendle->SetActive(GrendleCounter > 0);
  ImageRPG->SetActive(hasLauncher);
  MedicineCountText->text = std::to_string(MedicineCount);
  GrendleCounterText->text = std::to_string(GrendleCounter);
  RPGCounterText->text = std::to_string(RPGCounter);
}

}  // namespace zd
