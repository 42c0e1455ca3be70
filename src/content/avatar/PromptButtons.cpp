// The offers to take, open and revive, right of the crosshair.
#include "combat/Prompts.h"
#include "content/avatar/Hud.h"
#include "content/models/Items.h"
#include "content/screens/Kit.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

constexpr Shape kPromptShape{theme::kNight.WithAlpha(0.72f), 12, 1, 2, theme::kGold.WithAlpha(0.8f)};
constexpr Vec2 kPromptSize{172, 60};
constexpr Placement kPromptIcon = At(anchor::kLeft, {10, 0}, Vec2(38));

/// A pickup's picture, which is twice as wide as it is high, and beside it two lines of text. The lines are sized so
/// that every item's words fit at one size: rows that shrink their texts each their own way look untidy.
void BuildPickupRow(Object& root) {
  constexpr float kTextLeft = 76, kTextRight = 8;
  root.Add<AnchoredRect>(Centered({215, 72}));
  root.Add<Image>(kPromptShape);
  auto& row = root.Add<WeaponUITest>();
  root.Add<Button>(kit::Invoke(row, &WeaponUITest::ButtonPressedTakeWeapon));
  row.iconOf = PickupIcon;
  row.picture = kit::Picture(root, "Picture", At(anchor::kLeft, {5, 0}, {64, 32}), nullptr);
  row.nameWeapon = kit::Text(root, "Title", Inset(kTextLeft, 8, kTextRight, 35), "", theme::Left(17));
  row.nameWeaponDes =
      kit::Text(root, "Description", Inset(kTextLeft, 38, kTextRight, 12), "Take", theme::Left(14, theme::kMist));
}

Button& AddPrompt(Object& row, const char* name) {
  Button& button = kit::Tile(row, name, Centered(kPromptSize), kPromptShape);
  button.key = kReachKey;
  button.Self().SetActive(false);
  return button;
}

Label& AddCaption(Object& prompt, std::string text, float bottom = 0) {
  return kit::Text(prompt, "Caption", Inset(56, 4, 6, 4 + bottom), std::move(text), theme::Left(18));
}

WeaponBoxUI& AddBoxPrompt(Object& row) {
  Button& button = AddPrompt(row, "BoxPrompt");
  Object& object = button.Self();
  auto& prompt = object.Add<WeaponBoxUI>();
  button.onClick = kit::Invoke(prompt, &WeaponBoxUI::ButtonBoxPressed);
  AddCaption(object, "Open Box", 22);
  prompt.WeaponBoxUITextType = kit::Text(object, "Kind", Inset(56, 30, 6, 10), "", theme::Left(14, theme::kMist));
  prompt.WeaponUIImage = kit::Symbol(object, Icon::Fire, kPromptIcon, theme::kGold).Self();
  prompt.AmmoUIImage = kit::Symbol(object, Icon::Ammo, kPromptIcon, theme::kGreen).Self();
  return prompt;
}

DoorStateUI& AddDoorPrompt(Object& row) {
  Button& button = AddPrompt(row, "DoorPrompt");
  auto& prompt = button.Self().Add<DoorStateUI>();
  button.onClick = kit::Invoke(prompt, &DoorStateUI::ButtonDoorPressed);
  kit::Symbol(button.Self(), Icon::Door, kPromptIcon);
  prompt.DoorStateText = AddCaption(button.Self(), "");
  return prompt;
}

Object& AddRevivePrompt(Object& row, Revive& revive) {
  Button& button = AddPrompt(row, "HelpUIImage");
  button.onClick = [&revive] { revive.HelpFriendButtonPressed(); };
  kit::Symbol(button.Self(), Icon::Heart, kPromptIcon, theme::kRed);
  AddCaption(button.Self(), "Revive");
  return button.Self();
}

}  // namespace

void AddPromptButtons(PlayerSettingScriptNow& avatar) {
  Object& layer = *avatar.hud.CanvasWeaponsUI;
  Contacts& contacts = avatar.contacts;
  // They share a key, which goes to the last that shows: a pickup before a team-mate before a box before a door.
  Object& row = kit::Row(layer, "Prompts", Centered({348, kPromptSize.y}, {184, 158}), 6, 1);
  contacts.doorPrompt = AddDoorPrompt(row);
  contacts.boxPrompt = AddBoxPrompt(row);
  avatar.revive.HelpUIImage = AddRevivePrompt(row, avatar.revive);
  // Shrunk and shifted, so that both columns fit between the crosshair's arms and the right thumb.
  contacts.canvesWeapon = kit::Group(layer, "canvesWeapon", Centered(Vec2(0), {80, 6})).SetLocalScale({0.8f, 0.8f, 1});
  contacts.WeapinUIInstat = {"PickupRow", BuildPickupRow};
}

}  // namespace zd
