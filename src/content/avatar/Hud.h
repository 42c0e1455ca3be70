#pragma once

#include "platform/geometry/Texture.h"
#include "platform/math/Math.h"

namespace zd {

class Object;
class PlayerSettingScriptNow;

/// Builds the match interface under `root`, a child of the owner's avatar, and hands the avatar its references.
void BuildHud(Object& root);

/// A picture whose opacity is a function of the offset from its middle, which runs from -1 to 1.
TextureRef Stencil(int size, float (*opacity)(Vec2 offset));

// Its sections, each in a file of its own.
void AddThumbControls(PlayerSettingScriptNow& avatar);
void AddWeaponBar(PlayerSettingScriptNow& avatar);
void AddBuildButtons(PlayerSettingScriptNow& avatar);
void AddPromptButtons(PlayerSettingScriptNow& avatar);
void AddVitals(PlayerSettingScriptNow& avatar);
void AddFightingKit(PlayerSettingScriptNow& avatar, Object& root);
void AddSettingsPanel(PlayerSettingScriptNow& avatar, Object& layer);

}  // namespace zd
