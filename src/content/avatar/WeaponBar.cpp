// The slots and items at the bottom of the screen, and the build buttons at its right edge.
#include "content/avatar/Hud.h"
#include "content/models/Items.h"
#include "content/screens/Kit.h"
#include "match/hud/FixedPlaces.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

// The side of a square tile, and also the height of the bar and the build row.
constexpr float kTile = 64;
constexpr Vec2 kSlotSize{174, kTile};

/// The frame that shows which thing is in hand.
Object& AddHighlight(Object& tile) {
  // Takes the corner radius of the glass tiles, so that the frame follows their outline.
  const Shape frame{.color = theme::kGold, .radius = theme::kGlass.radius, .border = 3, .hollow = true};
  return kit::Plate(tile, "Highlight", Stretch(), frame).Self().SetActive(false);
}

/// `Setpostingsome` moves it from the anchor into the tile's top right corner.
Label& AddCount(Object& tile, const char* name, Vec2 from) {
  // `from` is a fraction of the tile and may lie outside it: the grenade's 1.3 starts 0.3 * 64 =
  // 19.2 units above the top edge.
  return kit::Text(tile, name, {from, from, anchor::kLeft, Vec2(0), {35, 20}}, "",
                   theme::Outlined(16, theme::kGold, anchor::kRight));
}

Object& AddTile(Object& row, const char* name, Icon icon, InputKey key, Button::Action action) {
  return kit::IconButton(row, name, Centered(Vec2(kTile)), icon, std::move(action), key, theme::kGlass).Self();
}

// Object names count from 1 while slots count from 0, so slot 0 is "Panal1" with "Slot1" in it.
// The action copies the slot number, because the caller's loop variable is gone by the time of a
// press, but it refers to the inventory itself.
void AddSlot(Inventory& inventory, Object& slots, int slot) {
  Object& panel = kit::Group(slots, fmt::format("Panal{}", slot + 1), Around(anchor::kLeft, Vec2(0), kSlotSize));
  Button& button = kit::Tile(panel, fmt::format("Slot{}", slot + 1), Centered(kSlotSize), theme::kGlass,
                             [&inventory, slot] { inventory.ButtonMenuPressed(slot); });
  // Any slot after the first gets Digit2, so a third slot would need a key of its own here.
  button.key = slot == 0 ? InputKey::Digit1 : InputKey::Digit2;
  Object& tile = button.Self();
  // The view holds handles to this slot's widgets; picture and texts start empty and are filled
  // through it.
  Inventory::SlotView& view = inventory.slotViews[slot];
  view.WeaponInMenu = kit::Picture(tile, "Gun", At(anchor::kLeft, {14, 2}, {104, 52}), nullptr);
  view.GshdhBullet = kit::Text(tile, "Magazine", At(anchor::kTopRight, {-8, -6}, {40, 28}), "", theme::Right(24));
  view.GunBullet =
      kit::Text(tile, "Reserve", At(anchor::kBottomRight, {-8, 8}, {40, 20}), "", theme::Right(16, theme::kMist));
  view.showpanalweapon = AddHighlight(tile);
}

void AddAutoFire(Gunfire& gunfire, Object& bar) {
  Button& button =
      kit::Tile(bar, "AutoFireButton", Centered(Vec2(kTile)), theme::kGlass, [&] { gunfire.AutoFireButton(); });
  button.key = InputKey::T;
  // Both states fill the same button, and only one of them is meant to be visible at a time.
  const auto addState = [&](const char* name, const char* caption, Color color) -> Object& {
    Object& state = kit::Group(button.Self(), name);
    kit::Symbol(state, Icon::Fire, At(anchor::kTop, {0, -6}, Vec2(30)), color);
    kit::Text(state, "Caption", BottomStrip(11, 16, 3), caption, theme::Plain(12, color));
    return state;
  };
  gunfire.AutoFireImage = addState("AutoFireImage", "AUTO", theme::kGreen);
  // The tile begins as AUTO, which has to match the state `gunfire` begins in.
  gunfire.NotAutoFireImage = addState("NotAutoFireImage", "MANUAL", kWhite).SetActive(false);
}

}  // namespace

// The button actions refer to parts of the avatar, not to copies, so the avatar must outlive the
// bar.
void AddWeaponBar(PlayerSettingScriptNow& avatar) {
  Inventory& inventory = avatar.inventory;
  inventory.iconOf = WeaponIcon;
  // Five tiles of 64, the 358 of the slots and five gaps of 7 come to 713, which just fits the
  // 720. Another tile needs a wider bar.
  Object& bar =
      kit::Row(*avatar.hud.CanvasWhatIHaveWeapons, "WeaponBar", At(anchor::kBottom, {0, 46}, {720, kTile}), 7);
  AddAutoFire(avatar.gunfire, bar);
  // Two slots of 174 leave 10 between them. `AddSlot` puts each panel at the group's left edge, so
  // spreading them is left to `SetPanalSize`, which is added after both.
  Object& slots = kit::Group(bar, "Slots", Centered({358, kTile}));
  for (int slot = 0; slot < Inventory::kSlotCount; ++slot) AddSlot(inventory, slots, slot);
  slots.Add<SetPanalSize>();
  // Keeps the highlight and not the tile, unlike the rocket, grenade and medicine tiles, whose own
  // handles go to the inventory.
  avatar.hud.PanalAxe =
      AddHighlight(AddTile(bar, "AxeButton", Icon::Axe, InputKey::Digit3, [&] { avatar.melee.Axe(); }));

  inventory.ImageRPG =
      AddTile(bar, "ImageRPG", Icon::Rocket, InputKey::Digit4, [&] { inventory.ButtonMisslePressed(); });
  inventory.RPGCounterText = AddCount(*inventory.ImageRPG, "textmissle", anchor::kRight);
  // A small green dot in the tile's corner, hidden until the inventory shows it.
  const Placement loadedMark = At(anchor::kTopLeft, {7, -7}, Vec2(10));
  inventory.BulletRPG =
      kit::Plate(*inventory.ImageRPG, "BulletRPG", loadedMark, {theme::kGreen, theme::kRound}).Self().SetActive(false);
  avatar.hud.PanalRPG = AddHighlight(*inventory.ImageRPG);

  inventory.ImageGrendle = AddTile(bar, "ImageGrendle", Icon::Grenade, InputKey::G, [&] { inventory.GrendChoose(); });
  inventory.GrendleCounterText = AddCount(*inventory.ImageGrendle, "textgrendle", {0, 1.3f});
  inventory.ImageMedice =
      AddTile(bar, "ImageMedice", Icon::Medicine, InputKey::H, [&] { avatar.medicine.ButtonMedicinePressed(); });
  inventory.MedicineCountText = AddCount(*inventory.ImageMedice, "texthealth", anchor::kRight);
  // Has to follow the tiles, since it moves the counts that were added to them.
  bar.Add<Setpostingsome>();
}

void AddBuildButtons(PlayerSettingScriptNow& avatar) {
  Building& building = avatar.building;
  Object& row =
      kit::Row(*avatar.hud.CanvasWhatIHaveWeapons, "Building", At(anchor::kTopRight, {-14, -208}, {300, kTile}), 7, 1);
  // Three tiles and the two gaps of 7 between them make 206. Only this inner row is hidden, so the
  // hammer button beside it stays in reach to bring it up.
  Object& panel = kit::Row(row, "PanalBuilding", Centered({3 * kTile + 14, kTile}), 7).SetActive(false);
  AddTile(panel, "PropUpButton", Icon::Stairs, InputKey::Q, [&] { building.Create(Building::kUp); });
  AddTile(panel, "PropSquareButton", Icon::Floor, InputKey::E, [&] { building.Create(Building::kSquare); });
  AddTile(panel, "PropForwadrButton", Icon::Wall, InputKey::R, [&] { building.Create(Building::kForward); });
  building.PanalBuilding = panel;
  AddTile(row, "BuildButton", Icon::Hammer, InputKey::B, [&] { building.BuildingPressed(); });
  // Placed on the canvas and not in the row, which would otherwise line it up with the tiles. The
  // row ends at 208 + 64 = 272 from the top, so 286 leaves a gap of 14. The text starts from the
  // wood held now.
  building.CounterWood = kit::Counter(*row.Parent(), "Wood", At(anchor::kTopRight, {-14, -286}, {84, 32}), Icon::Wood,
                                      std::to_string(building.Wood()));
  // It belongs to the build panel, which is down at first.
  building.WoodPanel = building.CounterWood->Self().Parent();
  building.WoodPanel->SetActive(false);
}

}  // namespace zd
