#pragma once

namespace zd {

class Object;
class PlayerSettingScriptNow;

/// Builds the match interface under `root`, a child of the owner's avatar, and hands the avatar its references.
void BuildHud(Object& root);

// Its sections, each in a file of its own.
void AddThumbControls(PlayerSettingScriptNow& avatar);
void AddWeaponBar(PlayerSettingScriptNow& avatar);
void AddSettingsPanel(PlayerSettingScriptNow& avatar, Object& layer);

}  // namespace zd
