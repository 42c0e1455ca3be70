/*
 * Applies levels of look sensitivity and graphics quality, and marks the chosen ones on the panel.
 * In battle royale the stored levels are applied 2 seconds after SetUp, frames are measured from
 * second 20 to second 25, and at second 27 the measured rate may replace the sensitivity. Hunters
 * mode skips both the stored levels and the measuring, and takes fixed levels instead.
 */
#include "player/Settings.h"

#include "common/Keys.h"
#include "platform/render/Quality.h"
#include "platform/render/Terrain.h"
#include "platform/ui/Label.h"
#include "player/AnPlayer.h"
#include "player/ChoiceMark.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

// Horizontal and vertical look speed, by level.
constexpr Vec2 kBattleRoyaleLook[] = {{8, 6}, {10, 9}, {15, 17}};
constexpr Vec2 kHuntersLook[] = {{11, 12}, {14, 17}, {20, 22}};
constexpr int kQualityLevels[] = {Quality::kLow, Quality::kMedium, Quality::kHigh};

void Highlight(const std::array<Handle<Label>, Settings::kLevelCount>& labels, int chosen) {
  for (int level = 0; level < Settings::kLevelCount; ++level) MarkChoice(*labels[level], level == chosen);
}

// A key with no value counts as Medium. A stored name outside kLevelNames gives nothing, and
// CheckSenQuality then leaves that setting untouched.
std::optional<Settings::Level> StoredLevel(const Prefs& prefs, const Key<std::string>& key) {
  const auto& names = Settings::kLevelNames;
  const auto found = std::ranges::find(names, prefs.Get(key, names[Settings::kMedium]));
  if (found == names.end()) return std::nullopt;
  return static_cast<Settings::Level>(found - names.begin());
}

}  // namespace

void Settings::SetUp() {
  if (avatar.IsHuntersMode) {
    return avatar.timers.After(2, "CheckSenQualityHuntersMode", [this] {
      SetSensitivity(kMedium);
      SetQuality(kHigh);
    });
  }
  avatar.timers.After(2, "CheckSenQuality", [this] { CheckSenQuality(); });
  avatar.timers.After(20, "StartTestfpsss", [this] { StartTestFPS = true; });
  avatar.timers.After(25, "StopTestfpsss", [this] {
    StartTestFPS = false;
    avatar.timers.After(2, "ShowHowFpsAndSet", [this] { ShowHowFpsAndSet(); });
  });
}

void Settings::CheckSenQuality() {
  const Prefs& prefs = avatar.GetClient().prefs;
  if (const auto level = StoredLevel(prefs, keys::Sensitivity)) SetSensitivity(*level);
  if (const auto level = StoredLevel(prefs, keys::Quality)) SetQuality(*level);
}

void Settings::StepFrameRateProbe() {
  if (StartTestFPS) deltaTimeForFPS.Measure(avatar.GetClient().clock);
}

void Settings::ShowHowFpsAndSet() {
  const float framesPerSecond = deltaTimeForFPS.PerSecond();
  // Without a positive rate there is nothing to judge by, so the sensitivity applied earlier
  // stays.
  if (framesPerSecond <= 0) return;
  if (const auto level = SensitivityFor(framesPerSecond)) SetSensitivity(*level);
}

// The rate is rounded down before it is compared, and 28 and 40 belong to no band: 39.9 becomes 39
// and gives Medium, while 40.6 becomes 40 and gives nothing, which keeps the sensitivity in force.
std::optional<Settings::Level> Settings::SensitivityFor(float framesPerSecond) {
  const float whole = std::floor(framesPerSecond);
  if (whole >= 41 && whole <= 1000) return kHigh;
  if (whole >= 29 && whole <= 39) return kMedium;
  if (whole >= 1 && whole <= 27) return kLow;
  return std::nullopt;
}

void Settings::SetSensitivity(Level level) {
  const Vec2 look = (avatar.IsHuntersMode ? kHuntersLook : kBattleRoyaleLook)[level];
  avatar.AnimPlayer->SenLeftRight = look.x;
  avatar.AnimPlayer->SenUpDown = look.y;
  // The Medium that SetUp applies in hunters mode is not stored, so it does not overwrite the
  // level kept for battle royale.
  if (!avatar.IsHuntersMode || level == kLow) avatar.GetClient().prefs.Set(keys::Sensitivity, kLevelNames[level]);
  Highlight(sensitivityLabels, level);
}

void Settings::SetQuality(Level level) {
  avatar.GetClient().Get<Quality>().level = kQualityLevels[level];
  avatar.GetClient().prefs.Set(keys::Quality, kLevelNames[level]);
  // Low turns off both the foliage and the terrain component; a scene without an object of this
  // tag skips the step.
  if (const Object* grass = avatar.GetScene().FindWithTag(tags::kTerrain)) {
    Terrain& terrain = grass->Get<Terrain>();
    terrain.drawTreesAndFoliage = level != kLow;
    terrain.SetEnabled(level != kLow);
  }
  Highlight(qualityLabels, level);
}

void Settings::CheckStyleWeapon() {
  const int style = avatar.GetClient().prefs.Get(keys::PlayerWeaponStyle, 1);
  // A missing value reads as 1, and styles below 2 are not announced.
  if (style >= 2) avatar.SendLook(calls::ChangeWeaponStyle, style);
}

void Settings::SettingButton() {
  avatar.hud.ExitPanal->SetActive(true);
  avatar.hud.CanvasTextsAndBloodEffect->SetActive(false);
  avatar.hud.GunPoint->SetActive(false);
}

void Settings::ExitSettingButton() {
  avatar.hud.ExitPanal->SetActive(false);
  avatar.hud.CanvasTextsAndBloodEffect->SetActive(true);
  // SettingButton hides the crosshair whatever is in hand, but it comes back only for a drawn gun
  // or the launcher.
  if (avatar.inventory.DrawnGun() || avatar.stance.IsRPG) avatar.hud.GunPoint->SetActive(true);
}

}  // namespace zd
