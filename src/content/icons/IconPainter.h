#pragma once

#include <functional>
#include <initializer_list>

#include "platform/geometry/Texture.h"
#include "platform/math/Rect.h"

namespace zd {

/// Paints smooth-edged shapes into a square texture. Coordinates run from 0 to 100, y down; angles are degrees
/// clockwise from the top.
class IconPainter {
 public:
  using Points = std::initializer_list<Vec2>;

  explicit IconPainter(int pixels = 96);

  /// The colour of what follows; it starts white.
  IconPainter& Ink(Color color);
  /// What follows is cut out of the picture, until the next `Ink`.
  IconPainter& Erase();
  /// What follows is turned about the centre.
  IconPainter& Turn(float degrees);

  IconPainter& Disc(Vec2 center, float radius);
  IconPainter& Ring(Vec2 center, float radius, float width);
  IconPainter& Arc(Vec2 center, float radius, float width, float from, float to);
  IconPainter& Oval(Vec2 center, Vec2 radii, float width = 0);
  IconPainter& Box(Vec2 min, Vec2 max, float radius = 3);
  IconPainter& Line(Points points, float width);
  /// Any simple outline, grown by `rounding`.
  IconPainter& Polygon(Points corners, float rounding = 2);

  TextureRef Finish() const;

 private:
  /// Covers the points whose signed distance is negative.
  IconPainter& Paint(const std::function<float(Vec2)>& distance);

  int side_;
  std::vector<Color> pixels_;
  Color ink_;
  bool erasing_ = false;
  glm::mat2 turn_{1};
};

}  // namespace zd
