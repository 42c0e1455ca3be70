#pragma once

#include "platform/input/InputKey.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

/// The grid builder's keys, and the menu in which they are rebound.
namespace zd {

/// Holds the keys, and while its object is shown waits for the one that replaces a binding.
class KeySelector final : public Component {
 public:
  /// Awaits a key for the stairs (0), the floor (1) or the wall (2), with time stopped.
  void SetBuildInt(int which);
  /// The menu's sensitivity sliders are for show: the builder has no mouse look of its own.
  void Sensitivemouse() {}

  void Awake() override;
  void Update() override;

  InputKey StairsKey = InputKey::Digit1, FloorKey = InputKey::Digit4, WallKey = InputKey::Digit3;
  InputKey BuildToolKey = InputKey::Digit2, RotateKey = InputKey::R;
  std::array<Handle<Label>, 4> keysText;  ///< The three bindings, then the prompt.

 private:
  std::optional<int> awaited_;
};

/// Copies a key's label whenever it is shown.
class KeyMIrror final : public Component {
 public:
  void OnEnable() override { TextDest->text = TextOri->text; }
  void Start() override { OnEnable(); }

  Handle<Label> TextOri, TextDest;
};

/// Opens and closes the menu with P or Escape, and meanwhile frees the cursor within the window.
class uicontroller final : public Component {
 public:
  void LockCursor();
  void SetTimeScale(int value);
  /// The menu has no blurred backdrop; a scene may still bind its slider here.
  void SetBlur(int) {}

  void Start() override { LockCursor(); }
  void Update() override;

  Handle<Button> MenuButtton, ExitMenuButtton;

 private:
  bool change = false;  ///< The menu is open.
};

}  // namespace zd
