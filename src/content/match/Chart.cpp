/*
 * Draws the island's picture and then the running pins over it, in two passes, so that shapes such
 * as the route lie beneath the icons.
 */
#include "content/match/Chart.h"

#include "content/island/IslandMap.h"
#include "platform/scene/Scene.h"

namespace zd {
namespace {

void DrawPin(Painter& painter, const Area& chart, const ChartPin& pin) {
  const Object& object = pin.Self();
  const Vec2 scale = Vec2(object.Scale().x, object.Scale().z) * chart.size / kIslandMapArea.Size();
  const Vec3 right = object.Right();

  // Someone far out at sea shows at the rim.
  constexpr float kRim = 0.02f;
  const Vec2 uv = IslandMapUv(object.Position());
  // An icon is held 0.02 inside the edge: a uv of 1.3 becomes 0.98. A shape keeps its true place,
  // even where that is off the chart.
  const Vec2 center = (pin.icon ? glm::clamp(uv, kRim, 1 - kRim) : uv) * chart.size;

  Area area = chart;
  area.size = pin.icon ? pin.size : pin.size * scale;
  // Turns the pin with its object. World z is negated because it grows up the map, while the
  // chart's y grows down.
  area.axes = chart.axes * glm::mat2(Vec2(right.x, -right.z), Vec2(right.z, right.x));
  area.origin = chart.ToScreen(center) - area.axes * (area.size / 2.0f);
  if (!pin.icon) return painter.DrawShape(area, pin.shape);
  painter.DrawPicture(area.PartAround(area.size / 2.0f, area.size * 1.3f), pin.icon, kBlack.WithAlpha(0.7f));
  painter.DrawPicture(area, pin.icon, pin.shape.color);
}

}  // namespace

void Chart::Draw(Painter& painter, const Area& area) const { painter.DrawPicture(area, IslandMap(), kWhite, 10); }

void Chart::DrawOver(Painter& painter, const Area& area) const {
  for (const bool icons : {false, true}) {
    GetScene().ForEach<ChartPin>([&](const ChartPin& pin) {
      if (pin.IsRunning() && (pin.icon != nullptr) == icons) DrawPin(painter, area, pin);
    });
  }
}

}  // namespace zd
