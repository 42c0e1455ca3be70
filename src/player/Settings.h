#pragma once

#include <array>
#include <optional>

#include "platform/scene/FrameRateMeter.h"
#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class Label;

/// The owner's look sensitivity and graphics quality, their panel, and the weapon skin.
class Settings : public AvatarPart {
 public:
  enum Level { kLow, kMedium, kHigh, kLevelCount };
  /// As stored, and as shown on the panel.
  static constexpr std::array<const char*, kLevelCount> kLevelNames{"Low", "Medium", "High"};

  using AvatarPart::AvatarPart;

  /// Arms the timers that apply the stored levels and, in battle royale, measure the frame rate.
  void SetUp();
  void StepFrameRateProbe();
  /// The sensitivity that suits a frame rate, if the rate says anything.
  static std::optional<Level> SensitivityFor(float framesPerSecond);

  void SetSensitivity(Level level);
  void SetQuality(Level level);
  /// Shows everyone the weapon skin that the player has bought.
  void CheckStyleWeapon();

  void SettingButton();
  void ExitSettingButton();

  /// The panel's choices; those in force show yellow.
  std::array<Handle<Label>, kLevelCount> sensitivityLabels, qualityLabels;

 private:
  void CheckSenQuality();
  void ShowHowFpsAndSet();

  bool StartTestFPS = false;
  FrameRateMeter deltaTimeForFPS;
};

}  // namespace zd
