#pragma once

#include "platform/input/InputKey.h"
#include "platform/scene/Object.h"

// The one-purpose components of the start and lobby scenes.
namespace zd {

class Label;

/// Its object, tagged "IsThereInfo", outlives scenes: it marks a run that has been through start-up.
class IsThereInfo final : public Component {
 public:
  void Awake() override { Self().KeepAcrossLoads(); }
};

/// Goes on to the lobby.
class Loadmainscane final : public Component {
 public:
  void Start() override;
};

/// Caps the frame rate and keeps the screen awake.
class AppFPS final : public Component {
 public:
  void Awake() override;
};

/// Asks before the app is left. The back key (Escape) asks, over whatever is open, and does nothing while the panel
/// shows.
class QuitGame final : public Component {
 public:
  static constexpr InputKey kBackKey = InputKey::Escape;

  void Update() override;
  void ShowPanalExit();
  void HidePanalExit();
  void ExitNowwww();

  Handle<Object> PanalExit;
  bool IsShowPanal = false;
};

/// Marks the panel that stands where adverts would be offered in the lobby. It does nothing.
class ads final : public Component {};

/// Says for a moment that a feature comes later.
class Soon final : public Component {
 public:
  void Soonn();

  Handle<Object> TextSoon;
};

/// The tutorial and its three tabs.
class TutMan final : public Component {
 public:
  struct Tab {
    Handle<Label> label;
    Handle<Object> tool;
  };

  void startTutrial() { Show(true); }
  void ExitTutrial();
  void GameModeButton() { Select(0); }
  void RoomsButton() { Select(1); }
  void JoystickButton() { Select(2); }

  Handle<Object> homeCanvas, homeCharacter, tutorialCanvas;
  std::array<Tab, 3> tabs;

 private:
  void Show(bool shown);
  void Select(std::size_t chosen);
};

}  // namespace zd
