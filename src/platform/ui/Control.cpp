/*
 * Draws a control's key cap on desktops and ends its holds.
 */
#include "platform/ui/Control.h"

#include "platform/input/Input.h"
#include "platform/scene/Client.h"
#include "platform/ui/Painter.h"

namespace zd {
namespace {

constexpr float kCapHeight = 18;
constexpr float kCapTextSize = 11;
constexpr Shape kCap{.color = Rgb(0xF2F5FA, 0.92f), .radius = 5, .gradient = 0.85f};
constexpr Color kCapInk = Rgb(0x1B2740);

}  // namespace

void Control::DrawOver(Painter& painter, const Area& area) const {
  if (key == InputKey::None || !GetClient().Get<Input>().IsDesktop()) return;
  const TextLayout text = LayOutText(painter.font, KeyCap(key), {kCapTextSize, Vec2(0), Vec2(0.5f), false, false});
  // The middle of the bottom edge, so half the cap hangs below the control.
  const Vec2 center(area.size.x / 2, area.size.y);
  painter.DrawShape(area.PartAround(center, {std::max(kCapHeight, text.extent.x + kCapHeight / 2), kCapHeight}), kCap);
  painter.DrawText(area.Part(center, Vec2(0)), text, kCapInk);
}

void Control::LetGo(bool inside) {
  // The flag falls before the call, so `OnRelease` already sees `IsHeld()` as false and a second
  // `LetGo` does nothing.
  if (std::exchange(held_, false)) OnRelease(inside);
}

}  // namespace zd
