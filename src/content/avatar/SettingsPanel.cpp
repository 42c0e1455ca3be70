#include "content/avatar/Hud.h"
#include "content/screens/Kit.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

using LevelLabels = std::array<Handle<Label>, Settings::kLevelCount>;

LevelLabels AddChoice(Object& body, float down, const std::string& title, std::function<void(Settings::Level)> choose) {
  kit::Text(body, title, TopStrip(down, 30), title, theme::Left(22, theme::kMist));
  Object& row = kit::Row(body, "Levels", TopStrip(down + 36, 60));
  LevelLabels labels;
  for (int level = 0; level < Settings::kLevelCount; ++level) {
    const char* name = Settings::kLevelNames[level];
    Button& button = kit::TextButton(row, title + name, Centered({176, 60}), name,
                                     std::bind_front(choose, Settings::Level(level)), theme::kSlate);
    labels[level] = button.Self().FindInChildren<Label>();
  }
  return labels;
}

}  // namespace

void AddSettingsPanel(PlayerSettingScriptNow& avatar, Object& layer) {
  Settings& settings = avatar.settings;
  const Placement corner = At(anchor::kTopRight, {avatar.IsHuntersMode ? -14 : -210, -14}, Vec2(56));
  avatar.hud.SettingButtonn =
      kit::IconButton(
          layer, "SettingButtonn", corner, Icon::Gear, [&] { settings.SettingButton(); }, InputKey::Escape)
          .Self();

  const kit::Dialog dialog =
      kit::Modal(layer, "ExitPanal", {600, 440}, "SETTINGS", [&] { settings.ExitSettingButton(); });
  avatar.hud.ExitPanal = dialog.root.SetActive(false);
  settings.sensitivityLabels =
      AddChoice(dialog.body, 0, "Sensitivity", std::bind_front(&Settings::SetSensitivity, &settings));
  settings.qualityLabels = AddChoice(dialog.body, 116, "Quality", std::bind_front(&Settings::SetQuality, &settings));
  kit::IconTextButton(
      dialog.body, "LeaveMatch", At(anchor::kBottom, {0, 0}, {300, 60}), Icon::Exit, "Leave match",
      [&avatar] { avatar.Net().LeaveRoom(); }, theme::kRed);
}

}  // namespace zd
