/*
 * Turns the end of a hold into a click and shades the button by its state. A release inside leads
 * to `Click`, which raises the interface-wide action before the button's own.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Client.h"
#include "platform/ui/Ui.h"

namespace zd {
namespace {

constexpr Color kDisabledTint{0.7f, 0.7f, 0.7f, 0.55f};
constexpr float kPressedShade = 0.75f;
constexpr float kHoverShade = 1.12f;

/// Runs a copy, so that the action may replace itself.
void Raise(Button::Action action) {
  if (action) action();
}

}  // namespace

void Button::Click() {
  if (!interactable) return;
  Raise(GetClient().Get<Ui>().onAnyClick);
  Raise(onClick);
}

void Button::OnPress(Vec2, const Area&) {
  Pressed = true;
  Raise(onDown);
}

void Button::OnRelease(bool inside) {
  Pressed = false;
  Raise(onUp);
  // Tested after `onUp` has run, so an `onClick` set or emptied there counts. Without one,
  // `onAnyClick` stays silent too.
  if (inside && onClick) Click();
}

void Button::Adjust(Area& area) const {
  if (!interactable) {
    area.tint = area.tint * kDisabledTint;
  } else if (IsHeld()) {
    area.tint = area.tint.Shaded(kPressedShade);
  } else if (GetClient().Get<Ui>().Hovered() == this) {
    area.tint = area.tint.Shaded(kHoverShade);
  }
}

}  // namespace zd
