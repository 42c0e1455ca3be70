/*
 * Reads the on-screen controls once a frame: stick, drag and jump go to AnPlayer, the action
 * buttons into avatar.held, which the weapon steps read.
 */
#include "player/JoystickSett.h"

#include "platform/ui/Button.h"
#include "platform/ui/DragField.h"
#include "platform/ui/Joystick.h"
#include "player/AnPlayer.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {

void JoystickSett::Release() {
  // Without an interface there is nothing to reset.
  if (!MoveJoystick) return;
  MoveJoystick->value = Vec2(0);
  for (const auto* button :
       {&FireButton, &FireButton2, &HandButton, &Hand2Button, &AxeButton, &RPGButton, &GrendButton}) {
    (*button)->Pressed = false;
  }
}

void JoystickSett::Update() {
  auto& avatar = Self().Get<PlayerSettingScriptNow>();
  avatar.AnimPlayer->RunAxis = MoveJoystick->value;
  avatar.AnimPlayer->LookAxis = TouchField->delta;
  avatar.AnimPlayer->JumpAxis = JumpButton->Pressed;
  // The whole struct is replaced, so a FireAxis raised by Gunfire::StepAutoAim lasts no longer
  // than the next update here.
  avatar.held = {.FireAxis = FireButton->Pressed,
                 .FireAxis2 = FireButton2->Pressed,
                 .HandAxis = HandButton->Pressed,
                 .HandAxis2 = Hand2Button->Pressed,
                 .AxeAxis = AxeButton->Pressed,
                 .RPGAxis = RPGButton->Pressed,
                 .GrendAxis = GrendButton->Pressed};
}

}  // namespace zd
