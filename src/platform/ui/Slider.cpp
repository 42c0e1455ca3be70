/*
 * Maps a pointer to a value and draws the knob there.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Painter.h"

namespace zd {

void Slider::OnDrag(Vec2 point, Vec2, const Area& area) {
  const float knob = area.size.y;
  // The knob's centre stays half a knob from either end: at 220 by 20, x runs from 10 to 210, and
  // 60 gives 0.25.
  value = Clamp01((point.x - knob / 2) / (area.size.x - knob));
  if (onChange) onChange(value);
}

void Slider::Draw(Painter& painter, const Area& area) const {
  const float knob = area.size.y, track = knob / 3;
  const Vec2 center(Lerp(knob / 2, area.size.x - knob / 2, value), knob / 2);
  painter.DrawShape(area.Part({0, track}, {area.size.x, track}), {kBlack.WithAlpha(0.4f), track});
  painter.DrawShape(area.Part({0, track}, {center.x, track}), {color, track});
  painter.DrawShape(area.PartAround(center, Vec2(knob)), {.radius = knob, .gradient = 0.85f, .shadow = 4});
}

}  // namespace zd
