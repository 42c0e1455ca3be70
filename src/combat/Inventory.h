#pragma once

#include <vector>

#include "combat/Ammunition.h"
#include "combat/Items.h"
#include "common/Readiness.h"
#include "platform/geometry/Texture.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class Image;
class Label;
class Object;
struct Belongings;

/// What a player carries, and the buttons that put it in hand. Only the owner's copy holds anything.
class Inventory : public AvatarPart {
 public:
  static constexpr int kSlotCount = 2;

  struct SlotView {
    Handle<Image> WeaponInMenu;            ///< The gun's icon.
    Handle<Object> showpanalweapon;        ///< Highlights the drawn slot.
    Handle<Label> GshdhBullet, GunBullet;  ///< Magazine and reserve.
  };

  using AvatarPart::AvatarPart;

  void SetUp();
  void StepReload();

  /// Takes the pickup with that tag and object name, and removes it from every client.
  void TakeWeapon(const std::string& tag, const std::string& name);
  /// Puts a gun into the first slot without telling anyone.
  void TakeWeaponHuntersMode(std::string_view gunName);
  /// Rolls a loot box's contents.
  void BoxPressednow(const std::string& box, bool isWeaponBox, Vec3 position);
  Belongings Carried() const;

  /// The button of slot 0 or 1: draws its gun, or puts it away.
  void ButtonMenuPressed(int slot);
  /// The same for the one gun of Vorezod Ured, where the rounds decide and the player has no say.
  void ButtonMenuPressed1HuntersMode();
  void ButtonMisslePressed();
  void GrendChoose();
  /// Puts away whatever is in hand.
  void EmptyHands();

  /// The weapon number of the gun in hand.
  std::optional<int> DrawnGun() const { return drawnSlot ? BagWharHave[*drawnSlot] : std::nullopt; }
  /// No slot counts as drawn any more, and none is highlighted.
  void ClearDrawnSlot();
  /// Fills the gun's magazine at once; if the gun is drawn, it cannot fire for a while. False without a reserve.
  bool Reload(int gun);
  bool IsReloading() const { return !reloaded_.IsReady(); }

  /// Brings the weapon bar up to date.
  void ShowCounts() const;
  /// Shows everyone the guns, bag and helmet again.
  void SendEquipment() const;

  std::array<std::optional<int>, kSlotCount> BagWharHave;  ///< The weapon number of the gun in each slot.
  std::optional<int> drawnSlot;
  Ammunition ammunition;
  std::string WhatIsScope = "none";  ///< "none", "3" or "6".
  const Item *Bag = nullptr, *Helmet = nullptr;
  bool hasLauncher = false;
  int MedicineCount = 0, GrendleCounter = 0, RPGCounter = 0;

  std::array<SlotView, kSlotCount> slotViews;
  TextureRef (*iconOf)(int weaponNumber) = nullptr;
  Handle<Object> ImageMedice, ImageGrendle, ImageRPG;
  Handle<Label> MedicineCountText, GrendleCounterText, RPGCounterText;
  Handle<Object> BulletRPG;     ///< Shows that a rocket is loaded.
  Handle<Object> swawpnWeapon;  ///< Where a gun that is swapped out is laid down.

 private:
  static constexpr float kReloadSeconds = 3.25f;

  void Stow(const Item& item);
  void TakeGun(int gun);
  void FillSlot(int slot, int gun);
  void SwapGun(int gun);
  /// True for a gun that this client laid down in a swap, which no other client has.
  bool TakeBackLaidDown(const std::string& name, const std::string& tag);
  void Draw(int slot);
  void PutAway(int slot);
  void Every0_3Sec();
  /// Has the next ticks of `Every0_3Sec` rewrite the weapon bar, now and again a little later.
  void RefreshCountsNowAndLater();
  void RefreshCounts();

  bool CheckbulletComeFromEarth = false;  ///< The pools are to be shared out at the next tick.
  bool CheckBullet = false;               ///< The weapon bar is being rewritten at each tick.
  int HowCounterCheckBullet = 0;          ///< Ticks of that so far.
  std::vector<Handle<Object>> laidDown_;
  Readiness reloaded_{kReloadSeconds};
};

}  // namespace zd
