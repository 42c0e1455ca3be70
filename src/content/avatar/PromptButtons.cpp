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

void BuildPickupRow(Object& root) {
  root.Add<AnchoredRect>(Centered({215, 72}));
  root.Add<Image>(kPromptShape);
  auto& row = root.Add<WeaponUITest>();
  root.Add<Button>(kit::Invoke(row, &WeaponUITest::ButtonPressedTakeWeapon));
  row.iconOf = PickupIcon;
  // A gap between the picture and the words, which long pictures such as a scope's would otherwise touch.
  row.picture = kit::Picture(root, "Picture", At(anchor::kLeft, {4, 0}, {78, 39}), nullptr);
  row.nameWeapon = kit::Text(root, "Title", Inset(90, 8, 6, 36), "", theme::Left(21));
  row.nameWeaponDes = kit::Text(root, "Description", Inset(90, 36, 6, 12), "Take", theme::Left(16, theme::kMist));
}

Button& AddPrompt(Object& row, const char* name) {
  Button& button = kit::Tile(row, name, Centered(kPromptSize), kPromptShape);
  button.key = kReachKey;
  button.Self().SetActive(false);
  return button;
}

Label& AddCaption(Object& prompt, std::string text, float bottom = 0) {
  return kit::Text(prompt, "Caption", Inset(56, 4, 6, 4 + bottom), std::move(text), theme::Left(19));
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
  // Shrunk and shifted, so that both columns fit between the crosshair and the right thumb.
  contacts.canvesWeapon = kit::Group(layer, "canvesWeapon", Centered(Vec2(0), {72, 6})).SetLocalScale({0.8f, 0.8f, 1});
  contacts.WeapinUIInstat = {"PickupRow", BuildPickupRow};
}

}  // namespace zd
