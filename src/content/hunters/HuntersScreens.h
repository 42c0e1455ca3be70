#pragma once

namespace zd {

class Object;
class PlayerSettingScriptNow;
class Scene;

/// The panel with the teams, the count and the vote.
void AddPreMatchPanel(Scene& scene);
/// The round banners and the end table.
void AddRoundBanners(Scene& scene);
/// What this mode adds to the owner's interface under `root`: role timer, team circles, lamp and results panel.
void AddHuntersHud(PlayerSettingScriptNow& avatar, Object& root);

}  // namespace zd
