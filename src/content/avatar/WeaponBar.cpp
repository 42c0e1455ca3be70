#include "content/avatar/Hud.h"
#include "content/screens/Kit.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

/// The frame that shows which thing is in hand.
Object& AddHighlight(Object& tile) {
  const Shape frame{.color = theme::kGold, .radius = theme::kGlass.radius, .border = 3, .hollow = true};
  return kit::Plate(tile, "Highlight", Stretch(), frame).Self().SetActive(false);
}

}  // namespace

void AddWeaponBar(PlayerSettingScriptNow& avatar) {
  using enum Stance::HandMode;
  Stance& stance = avatar.stance;
  Object& bar = kit::Row(*avatar.hud.CanvasWhatIHaveWeapons, "WeaponBar", At(anchor::kBottom, {0, 42}, {700, 68}), 8);
  const auto add = [&](const char* name, Icon icon, InputKey key, Button::Action action) -> Object& {
    return kit::IconButton(bar, name, Centered(Vec2(68)), icon, std::move(action), key, theme::kGlass).Self();
  };
  avatar.hud.PanalAxe = AddHighlight(
      add("AxeButton", Icon::Axe, InputKey::Digit3, [&] { stance.ModesPlayer(stance.IsModeAxe ? NoAxe : Axe); }));
  avatar.hud.PanalRPG = AddHighlight(add("ImageRPG", Icon::Rocket, InputKey::Digit4, [&] {
                                       stance.ModesPlayer(stance.IsRPG ? NoRPG : RPG);
                                     }).SetActive(false));
}

}  // namespace zd
