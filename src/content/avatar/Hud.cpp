/*
 * Builds the owner's match interface and stores its parts in the avatar, whose scripts then drive
 * them. BuildHud creates the canvases first, because the section builders after it place their
 * controls on them through the avatar's references. The mode flag decides which canvases start
 * visible and which mode's own section is added at the end. Stencil paints the sight pictures from
 * opacity functions, and the minimap is a camera's texture shown in a frame.
 */
#include "content/avatar/Hud.h"

#include "content/hunters/HuntersScreens.h"
#include "content/match/MatchContent.h"
#include "content/screens/Kit.h"
#include "platform/render/Camera.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/MinimapScript.h"

namespace zd {
namespace {

/// The order of the canvases, from the bottom up.
enum HudOrder { kScopeView = -1, kThumbControls, kTexts, kWeapons, kMiniMap, kPrompts, kSettings = 20 };

constexpr int kMiniMapPixels = 176;

// Draws a centre dot and four detached arms. With across at 0.03, an along of 0.03 is in the dot,
// 0.2 falls in the gap and 0.5 is on an arm.
float CrosshairOpacity(Vec2 offset) {
  const float along = std::max(offset.x, offset.y), across = std::min(offset.x, offset.y);
  return across < 0.07f && (along < 0.07f || (along > 0.4f && along < 0.95f));
}

// The cross hairs thicken beyond 0.45 from the middle. Elsewhere the lens is clear up to a radius
// of 0.88 and fully opaque from 0.96, which also fills the corners.
float ScopeOpacity(Vec2 offset) {
  const float hair = std::max(offset.x, offset.y) > 0.45f ? 0.008f : 0.003f;
  return std::min(offset.x, offset.y) < hair ? 1 : glm::smoothstep(0.88f, 0.96f, glm::length(offset));
}

void AddSights(AvatarHud& hud, Object& layer) {
  static const TextureRef kCrosshair = Stencil(64, CrosshairOpacity), kScope = Stencil(512, ScopeOpacity);
  constexpr float kLens = 720, kSurround = 4000;
  Object& scope = kit::Picture(layer, "ScopeEffect6", Centered(Vec2(kLens)), kScope, kBlack).Self();
  for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    // The plates blacken the screen around the lens. Each centre is 2358 away, so its near edge is
    // at 358, overlapping the lens edge at 360 by 2 to hide the seam.
    kit::Plate(scope, "Surround", Centered(Vec2(kSurround), side * ((kLens + kSurround) / 2 - 2)), {kBlack});
  }
  hud.ScopeEffect6 = scope.SetActive(false);
  hud.GunPoint = kit::Picture(layer, "GunPoint", Centered(Vec2(34)), kCrosshair).Self().SetActive(false);
}

void AddMiniMap(PlayerSettingScriptNow& avatar, Object& layer) {
  Object& above = layer.AddChild("MiniMapCamera").SetPosition({0, 1000, 0});
  above.Add<MinimapScript>(avatar.Self());
  auto& camera = above.Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 170;
  // This exceeds the camera's height of 1000 by 100, so ground somewhat below zero height is still
  // drawn.
  camera.farClip = 1100;
  camera.leastRadius = 4;  // No people, loot or furniture.
  camera.background = theme::kBlue;
  camera.target = std::make_shared<Texture>(Texture{kMiniMapPixels, kMiniMapPixels});

  const Shape rim{theme::kNight.WithAlpha(0.7f), 16, 1, 2, kWhite.WithAlpha(0.6f)};
  Object& frame =
      kit::Plate(layer, "MiniMapFrame", At(anchor::kTopRight, {-14, -14}, Vec2(kMiniMapPixels + 8)), rim).Self();
  // The picture shows the very texture that the camera renders into. The frame is 184 wide, and an
  // inset of 4 on each side leaves 176, the texture's own size.
  kit::Picture(frame, "Chart", Stretch(4), camera.target).radius = 12;
  avatar.hud.ArrowPlayer = kit::Symbol(frame, Icon::Pointer, Centered(Vec2(24)), theme::kGold).Self();
}

}  // namespace

TextureRef Stencil(int size, float (*opacity)(Vec2 offset)) {
  auto texture = std::make_shared<Texture>(Texture{size, size, std::vector<Rgba8>(size * size)});
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Samples at pixel centres and passes the absolute offset, so one quadrant's pattern is
      // mirrored into all four. At size 64, column 0 gives about 0.98 and column 31 about 0.02.
      texture->At(x, y) = Pack(kWhite.WithAlpha(opacity(glm::abs((Vec2(x, y) + 0.5f) * 2.0f / float(size) - 1.0f))));
    }
  }
  return texture;
}

void BuildHud(Object& root) {
  auto& avatar = root.Parent()->Get<PlayerSettingScriptNow>();
  AvatarHud& hud = avatar.hud;
  hud.JoyStickTool = kit::Layer(root, "JoyStickTool", kThumbControls).SetActive(false);
  hud.CanvasTextsAndBloodEffect = kit::Layer(root, "CanvasTextsAndBloodEffect", kTexts);
  // In the hunters' mode the weapon and map canvases are still created, only inactive, since the
  // builders below fill them in either mode.
  hud.CanvasWhatIHaveWeapons = kit::Layer(root, "CanvasWhatIHaveWeapons", kWeapons).SetActive(!avatar.IsHuntersMode);
  hud.MiniMap = kit::Layer(root, "MiniMap", kMiniMap).SetActive(!avatar.IsHuntersMode);
  hud.CanvasWeaponsUI = kit::Layer(root, "CanvasWeaponsUI", kPrompts);
  hud.countdown = kit::Text(*hud.CanvasTextsAndBloodEffect, "countdown", At(anchor::kTop, {0, -96}, {700, 48}), "",
                            theme::Outlined(32));

  AddSights(hud, kit::Layer(root, "Sights", kScopeView));
  AddMiniMap(avatar, *hud.MiniMap);
  AddThumbControls(avatar);
  AddWeaponBar(avatar);
  AddBuildButtons(avatar);
  AddPromptButtons(avatar);
  AddVitals(avatar);
  AddFightingKit(avatar, root.AddChild("FightingKit"));
  avatar.IsHuntersMode ? AddHuntersHud(avatar, root) : AddBattleRoyaleHud(avatar, root);
  AddSettingsPanel(avatar, kit::Layer(root, "Settings", kSettings));
}

}  // namespace zd
