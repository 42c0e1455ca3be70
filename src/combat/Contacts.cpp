/*
 * Reacts to triggers that the avatar enters and leaves: it offers loot, names boxes and doors,
 * reaches team-mates and starts zip line rides. Each item in reach gets a row that points to its
 * pickup. Leave only clears that pointer, and ArrangeRows later removes the row and moves the rest
 * up.
 */
#include "combat/Contacts.h"

#include "combat/Prompts.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/Button.h"
#include "player/PlayerSettingScriptNow.h"
#include "world/fixtures/LightItem.h"
#include "world/fixtures/ZipLine.h"

namespace zd {
namespace {

/// Two columns of five; any further row is off the screen.
Vec2 PlaceOfRow(int index) {
  // Rows 0 to 4 run down from 100 to -228 at x 250, and rows 5 to 9 do the same at x 29.
  constexpr int kRowsInAColumn = 5;
  if (index >= 2 * kRowsInAColumn) return {190, -8000};
  return Vec2(index < kRowsInAColumn ? 250 : 29, 100 - 82 * (index % kRowsInAColumn));
}

}  // namespace

void Contacts::Enter(Object& trigger) {
  // Health of 0 or less, as when knocked down, stops the offers of loot but not the other
  // reactions.
  if (avatar.drop.HasBoarded() && avatar.Health > 0) OfferLoot(trigger);
  if (trigger.Tag() == tags::kReviveZone) avatar.revive.Reach(trigger);
  if (trigger.Tag() == tags::kDoor) doorPrompt->NameDoor(trigger);
  // A zip point touched during a ride must not start another one.
  if (trigger.Tag() == tags::kZipPoint && !avatar.stance.IsZipLineMode) {
    const auto& point = trigger.Get<ZipPointASc>();
    avatar.StopStride();
    avatar.stance.StartZipLine(point.StartPointA->Position(), point.ZipLineTarget->Position());
  }
}

void Contacts::OfferLoot(Object& trigger) {
  if (auto* glow = trigger.Find<LightItem>()) glow->DoLight();
  if (trigger.Tag() == tags::kWeaponBox || trigger.Tag() == tags::kAmmoBox) boxPrompt->NameBox(trigger);
  if (const Item* item = ItemTagged(trigger.Tag())) {
    auto& row = avatar.GetScene().Instantiate(WeapinUIInstat, *canvesWeapon).Get<WeaponUITest>();
    // The row needs its pickup before ArrangeRows runs, which destroys rows that have none.
    row.WhatisWeapon(*item, trigger);
    rows_.emplace_back(row);
    ArrangeRows();
  }
}

void Contacts::Leave(const Object& trigger) {
  for (const Handle<WeaponUITest>& row : rows_) {
    if (row->pickup == &trigger) row->pickup = nullptr;
  }
  if (boxPrompt->box == &trigger) boxPrompt->Self().SetActive(false);
  if (doorPrompt->door == &trigger) doorPrompt->Self().SetActive(false);
  avatar.revive.Leave(trigger);
}

void Contacts::ArrangeRows() {
  std::erase_if(rows_, [](const Handle<WeaponUITest>& row) {
    if (!row->pickup) row->Self().Destroy();
    return !row->pickup;
  });
  for (int index = 0; index < std::ssize(rows_); ++index) {
    rows_[index]->Self().Get<AnchoredRect>().position = PlaceOfRow(index);
    // Only the top row answers to the key. When it goes, the next one moves to index 0 and takes
    // the key over.
    rows_[index]->Self().Get<Button>().key = index == 0 ? kReachKey : InputKey::None;
  }
}

}  // namespace zd
