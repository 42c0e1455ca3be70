#pragma once

#include "platform/geometry/Texture.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Widget.h"

namespace zd {

/// Marks its object's place and heading on every `Chart`, for as long as it is running.
class ChartPin final : public Component {
 public:
  /// An icon of a fixed size in canvas units.
  ChartPin(TextureRef picture, Color color, float side) : icon(std::move(picture)), shape{color}, size(side) {}
  /// A shape whose size is along the object's own x and z, and so to scale.
  ChartPin(const Shape& look, Vec2 extent) : shape(look), size(extent) {}

  TextureRef icon;
  Shape shape;
  Vec2 size;
};

/// The whole island from above with all pins. It costs nothing while it is not drawn.
class Chart final : public Widget {
 public:
  void Adjust(Area& area) const override { area.clip = area.clip.Intersection(area.ScreenBounds()); }
  void Draw(Painter& painter, const Area& area) const override;
  void DrawOver(Painter& painter, const Area& area) const override;
};

}  // namespace zd
