/*
 * Fills in the on-screen prompts for pickups, loot boxes and doors, and passes a press on to the
 * inventory or the world. Each prompt keeps a handle to the object it offers, and tests it before
 * use because the object may be gone by the time of the press.
 */
#include "combat/Prompts.h"

#include "platform/physics/Colliders.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/PlayerSettingScriptNow.h"
#include "world/WorldLink.h"
#include "world/fixtures/DoorScript.h"

namespace zd {
namespace {

// A prompt has to sit somewhere below its avatar's object, since the result of the search is used
// unchecked.
Inventory& InventoryOf(const Component& prompt) {
  return prompt.Self().FindInParents<PlayerSettingScriptNow>()->inventory;
}

}  // namespace

void WeaponUITest::WhatisWeapon(const Item& item, Object& offered) {
  pickup = offered;
  Self().SetName(std::string(item.tag) + "UI");
  nameWeapon->text = item.title;
  // An item without a description leaves the label's text as it was, except the launcher, which
  // blanks it.
  if (!item.description.empty() || item.kind == Item::Kind::Launcher) nameWeaponDes->text = item.description;
  picture->texture = iconOf(item.tag);
}

void WeaponUITest::ButtonPressedTakeWeapon() {
  // Emptied before the pickup is taken, so a second press on the same row does nothing.
  const Handle<Object> taken = std::exchange(pickup, nullptr);
  if (taken && !taken->IsDoomed()) InventoryOf(*this).TakeWeapon(taken->Tag(), taken->Name());
}

void WeaponBoxUI::NameBox(Object& offered) {
  box = offered;
  const bool isWeaponBox = box->Tag() == tags::kWeaponBox;
  WeaponBoxUITextType->text = isWeaponBox ? "Weapons Box" : "Ammo Box";
  WeaponUIImage->SetActive(isWeaponBox);
  AmmoUIImage->SetActive(!isWeaponBox);
  Self().SetActive(true);
}

void WeaponBoxUI::ButtonBoxPressed() {
  if (box) InventoryOf(*this).BoxPressednow(box->Name(), box->Tag() == tags::kWeaponBox, box->Position());
  Self().SetActive(false);
}

void WeaponBoxUI::Update() {
  // A collider that no longer runs is the sign that the box has been opened.
  if (!box || !box->Get<BoxCollider>().IsRunning()) Self().SetActive(false);
}

void DoorStateUI::NameDoor(Object& offered) {
  door = offered;
  // Sets the text before the prompt is shown, so it does not appear with the previous door's
  // state.
  Update();
  Self().SetActive(true);
}

void DoorStateUI::ButtonDoorPressed() {
  if (door) Self().FindInParents<WorldLink>()->DoorIsChange(door->Name());
  Self().SetActive(false);
}

void DoorStateUI::Update() {
  if (door) DoorStateText->text = door->Get<DoorScript>().GetStateDoor() ? "Close Door" : "Open Door";
}

}  // namespace zd
