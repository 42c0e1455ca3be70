/*
 * Builds the gear button and the settings dialog behind it, which holds a row of levels for
 * quality, another for sensitivity, and a button to leave the match. Presses go straight to
 * `Settings` or to the network, while handles to the level labels and the dialog stay with
 * `settings` and `avatar.hud`. The callbacks keep references into the avatar, so it has to outlive
 * these widgets.
 */
#include "content/avatar/Hud.h"
#include "content/screens/Kit.h"
#include "match/hud/FixedPlaces.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

using LevelLabels = std::array<Handle<Label>, Settings::kLevelCount>;

/// A widget whose offset from the anchor comes from the window's `setpostionPanalExit`.
constexpr Placement Hung(Vec2 anchor, Vec2 size) { return Around(anchor, Vec2(0), size); }

// Prefix "sen" yields "senText", "senlow", "senmedim" and "senhigh". The labels come back in level
// order, so that a level can index them.
LevelLabels AddChoice(Object& window, const std::string& prefix, const char* title,
                      std::function<void(Settings::Level)> choose) {
  // Needs one suffix per level: a missing one would be a null pointer, which cannot be appended to
  // a string.
  constexpr const char* kSuffixes[Settings::kLevelCount] = {"low", "medim", "high"};
  kit::Text(window, prefix + "Text", Hung(anchor::kTop, {400, 30}), title, theme::Plain(22, theme::kMist));
  LevelLabels labels;
  for (int level = 0; level < Settings::kLevelCount; ++level) {
    // Each button keeps its own copy of `choose` bound to its level, so nothing points at this
    // function's locals later.
    Button& button =
        kit::TextButton(window, prefix + kSuffixes[level], Hung(anchor::kTop, {132, 56}), Settings::kLevelNames[level],
                        std::bind_front(choose, Settings::Level(level)), theme::kSlate);
    labels[level] = button.Self().FindInChildren<Label>();
  }
  return labels;
}

void AddLeaveButton(PlayerSettingScriptNow& avatar, Object& window) {
  Object& button =
      kit::Tile(window, "lobbybutton", Hung(anchor::kBottom, {280, 60}), theme::Raised(theme::kRed), [&avatar] {
        avatar.Net().LeaveRoom();
      }).Self();
  kit::Symbol(button, Icon::Exit, Hung({0, 0.6f}, Vec2(32))).Self().SetName("lobbyimage");
  kit::Text(button, "lobbytext", Hung({0.53f, 0.55f}, {200, 40}), "Leave match", theme::Plain(23, kWhite));
}

}  // namespace

void AddSettingsPanel(PlayerSettingScriptNow& avatar, Object& layer) {
  Settings& settings = avatar.settings;
  // Outside hunters mode the gear sits 196 units further left.
  const Placement corner = At(anchor::kTopRight, {avatar.IsHuntersMode ? -14 : -210, -14}, Vec2(56));
  avatar.hud.SettingButtonn =
      kit::IconButton(
          layer, "SettingButtonn", corner, Icon::Gear, [&] { settings.SettingButton(); }, InputKey::Escape)
          .Self();

  // Made after the gear because both take Escape, and a shared key goes to the last that shows:
  // the dialog while it is up, otherwise the gear.
  const kit::Dialog dialog = kit::Modal(
      layer, "ExitPanal", {470, 450}, "SETTINGS", [&] { settings.ExitSettingButton(); }, InputKey::Escape);
  avatar.hud.ExitPanal = dialog.root.SetActive(false);
  Object& window = *dialog.body.Parent();
  settings.qualityLabels = AddChoice(window, "Quality", "Quality", std::bind_front(&Settings::SetQuality, &settings));
  settings.sensitivityLabels =
      AddChoice(window, "sen", "Sensitivity", std::bind_front(&Settings::SetSensitivity, &settings));
  AddLeaveButton(avatar, window);
  // Comes after the widgets whose offsets it sets.
  window.Add<setpostionPanalExit>();
}

}  // namespace zd
