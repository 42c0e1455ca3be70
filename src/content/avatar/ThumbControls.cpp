/*
 * Builds the touch controls over the game: the drag field, the stick, and the jump, attack and
 * stance buttons, each with a key or mouse button where it has one. Jump and attack buttons carry
 * no action of their own; `JoystickSett`, which must already be on the avatar's object, gets
 * handles to them. Stance buttons call `Stance` directly. The button objects are also kept in
 * `avatar.hud`, which shows and hides them.
 */
#include "content/avatar/Hud.h"
#include "content/screens/Kit.h"
#include "platform/input/Input.h"
#include "platform/ui/DragField.h"
#include "platform/ui/Joystick.h"
#include "player/JoystickSett.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

// Shared by the sprint button and the stick's `runKey`, which have to agree.
constexpr InputKey kSprintKey = InputKey::LeftShift;
// The right-hand fire, fist, axe, grenade and rocket buttons all lie on this one spot, so they are
// meant to take turns; `ShowButtons` chooses the set.
constexpr Placement kRightTrigger = Around(anchor::kBottomRight, {-205, 190}, Vec2(128));
constexpr Placement kLeftTrigger = Around(anchor::kBottomLeft, {80, 320}, Vec2(84));

/// Shows the label of its object while the mouse is captured, which happens on a desktop only.
class MouseHint final : public Component {
 public:
  // Switches only the label. The object stays active and so goes on being updated.
  void Update() override { Self().Get<Label>().SetEnabled(GetClient().Get<Input>().mouseSteers); }
};

Placement RightThumb(Vec2 offset) { return Around(anchor::kBottomRight, offset, Vec2(84)); }

void AddAttackButtons(AvatarHud& hud, JoystickSett& controls) {
  // The empty action leaves the press to whoever holds the button, here `controls`. Left-hand
  // copies start without a key, as the mouse belongs to the right-hand ones.
  const auto add = [&](const char* name, Icon icon, Handle<Object>& object, bool left = false) -> Button& {
    Button& button = kit::IconButton(*hud.JoyStickTool, name, left ? kLeftTrigger : kRightTrigger, icon, {},
                                     left ? InputKey::None : InputKey::MouseLeft);
    object = button.Self();
    return button;
  };
  controls.FireButton = add("Firejoystick", Icon::Fire, hud.Firejoystick);
  controls.FireButton2 = add("Firejoystick2", Icon::Fire, hud.Firejoystick2, true);
  // Auto-fire can take the right fire button away; the mouse then works this one.
  controls.FireButton2->key = InputKey::MouseLeft;
  controls.HandButton = add("handjoystick", Icon::Fist, hud.handjoystick);
  controls.Hand2Button = add("handjoystick2", Icon::Fist, hud.handjoystick2, true);
  controls.AxeButton = add("Axejoystick", Icon::Axe, hud.Axejoystick);
  controls.GrendButton = add("Grendlejoystick", Icon::Grenade, hud.Grendlejoystick);
  controls.RPGButton = add("RPGjoystick", Icon::Rocket, hud.RPGjoystick);
  // Has to come last, as it works on the objects stored above. The avatar starts with bare fists.
  hud.ShowButtons(AvatarHud::ButtonSet::Fists);
}

void AddStanceButtons(AvatarHud& hud, Stance& stance) {
  // The member function is bound to the address of `stance`, which must live as long as the
  // button.
  const auto add = [&](const char* name, const Placement& where, Icon icon, InputKey key,
                       void (Stance::*action)()) -> Object& {
    return kit::IconButton(*hud.JoyStickTool, name, where, icon, std::bind_front(action, &stance), key).Self();
  };
  hud.State1UI = add("State1UI", RightThumb({-68, 165}), Icon::Crouch, InputKey::C, &Stance::ChrosingButton);
  hud.State2UI = add("State2UI", RightThumb({-68, 64}), Icon::Prone, InputKey::Z, &Stance::PronoButton);
  hud.ScopeUI =
      add("ScopeUI", RightThumb({-180, 325}), Icon::Scope, InputKey::MouseRight, &Stance::Scope).SetActive(false);
  hud.SpeeedButton = add("SpeeedButton", Around(anchor::kBottomLeft, {250, 285}, Vec2(76)), Icon::Sprint, kSprintKey,
                         &Stance::SpeeeeedMoving);
  const Shape glow{.color = theme::kGold, .radius = theme::kRound, .border = 5, .hollow = true};
  // The negative inset lets the ring reach 2 units past the button on each side.
  hud.sprintGlow = kit::Plate(*hud.SpeeedButton, "Glow", Stretch(-2), glow).Self().SetActive(false);
  // Needs the button and its glow to be in place, and starts the sprint unlit.
  hud.LightSprintButton(false);
}

}  // namespace

void AddThumbControls(PlayerSettingScriptNow& avatar) {
  AvatarHud& hud = avatar.hud;
  Object& layer = *hud.JoyStickTool;
  auto& controls = avatar.Self().Get<JoystickSett>();
  // Made before the stick and the buttons, which share the layer and must lie over the field to
  // get their own touches.
  controls.TouchField = kit::Group(layer, "TouchField").Add<DragField>();
  controls.MoveJoystick =
      kit::Group(layer, "MoveJoystick", At(anchor::kBottomLeft, {36, 36}, Vec2(210))).Add<Joystick>();
  controls.MoveJoystick->runKey = kSprintKey;  // Moving the stick would end the sprint.
  controls.JumpButton =
      kit::IconButton(layer, "JumpPlayerinEarthButton1", RightThumb({-68, 266}), Icon::Jump, {}, InputKey::Space);
  hud.JumpPlayerinEarthButton1 = controls.JumpButton->Self();
  AddAttackButtons(hud, controls);
  AddStanceButtons(hud, avatar.stance);
  kit::Text(layer, "MouseHint", At(anchor::kBottomLeft, {12, 4}, {240, 20}), "Tab frees the mouse",
            theme::Outlined(14, kWhite, anchor::kLeft))
      .Self()
      .Add<MouseHint>();
}

}  // namespace zd
