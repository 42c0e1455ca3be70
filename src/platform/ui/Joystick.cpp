/*
 * Turns a pointer's place into a direction and draws the stick from it. `value` has y up while
 * canvas points have y down, so both `OnDrag` and `Draw` flip y.
 */
#include "platform/ui/Joystick.h"

#include "platform/input/Input.h"
#include "platform/scene/Client.h"
#include "platform/ui/Painter.h"

namespace zd {
namespace {

constexpr Shape kBase{.color = Rgb(0x101A2E, 0.35f), .radius = 999, .border = 3, .borderColor = kWhite.WithAlpha(0.4f)};
constexpr Shape kKnob{.color = kWhite.WithAlpha(0.8f), .radius = 999, .gradient = 0.8f, .shadow = 6};
constexpr float kKnobShare = 0.42f;
// Directions in canvas axes, y down, so they need no flip when drawn.
constexpr std::pair<std::string_view, Vec2> kKeys[] = {{"W", {0, -1}}, {"A", {-1, 0}}, {"S", {0, 1}}, {"D", {1, 0}}};

}  // namespace

void Joystick::OnDrag(Vec2 point, Vec2, const Area& area) {
  value = (point - area.size / 2.0f) * Vec2(1, -1) / Reach(area);
  // Only lengths above 1 are cut, and the centre never divides by zero. With a width of 200 the
  // reach is 70: 35 to the right gives 0.5, and 140 gives 1.
  value /= std::max(1.0f, glm::length(value));
}

void Joystick::Draw(Painter& painter, const Area& area) const {
  painter.DrawShape(area, kBase);
  painter.DrawShape(area.PartAround(area.size / 2.0f + value * Vec2(1, -1) * Reach(area), area.size * kKnobShare),
                    kKnob);
}

void Joystick::DrawOver(Painter& painter, const Area& area) const {
  if (!GetClient().Get<Input>().IsDesktop()) return;
  for (const auto& [cap, direction] : kKeys) {
    const TextLayout text = LayOutText(painter.font, cap, {area.size.x / 11, Vec2(0), Vec2(0.5f), false, false});
    painter.DrawText(area.Part(area.size / 2.0f + direction * Reach(area), Vec2(0)), text, kWhite.WithAlpha(0.7f));
  }
}

}  // namespace zd
