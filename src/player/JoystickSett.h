#pragma once

#include "platform/scene/Component.h"

namespace zd {

class Button;
class DragField;
class Joystick;

/// An on-screen button that is read for its `Pressed` flag.
using FixedButton = Button;

/// Copies the state of the on-screen controls into the owner's avatar, each frame.
class JoystickSett final : public Component {
 public:
  /// Centres the stick and lets go of the action buttons.
  void Release();

  void Start() override { SetEnabled(static_cast<bool>(MoveJoystick)); }
  void Update() override;

  // Unset on a copy without an interface.
  Handle<Joystick> MoveJoystick;
  Handle<DragField> TouchField;
  Handle<FixedButton> JumpButton;
  Handle<FixedButton> FireButton, FireButton2, HandButton, Hand2Button, AxeButton, RPGButton, GrendButton;
};

}  // namespace zd
