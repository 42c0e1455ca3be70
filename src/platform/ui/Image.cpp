/*
 * Draws a picture or panel, whole or in part. A partial fill sets half planes on the shared
 * painter, draws the whole image through them and clears them, or later widgets would be cut too.
 */
#include "platform/ui/Image.h"

namespace zd {

void Image::Draw(Painter& painter, const Area& area) const {
  if (!(fillAmount > 0)) return;
  if (fillAmount >= 1) return DrawWhole(painter, area);
  const auto side = [&](Vec2 at, Vec2 normal) {
    return Painter::HalfPlane{area.ToScreen(at * area.size), area.axes * normal};
  };
  const auto drawWithin = [&](std::vector<Painter::HalfPlane> cuts) {
    painter.cuts = std::move(cuts);
    DrawWhole(painter, area);
    painter.cuts.clear();
  };
  if (fill == Fill::FromLeft) return drawWithin({side({fillAmount, 0}, {-1, 0})});
  if (fill == Fill::FromBottom) return drawWithin({side({0, 1 - fillAmount}, {0, 1})});

  const Vec2 middle(0.5f);
  const float angle = fillAmount * 2 * kPi;
  // The normal points back against the clock: at 0.25 the hand points right and the normal up,
  // which leaves the top right quarter.
  const auto behindHand = side(middle, {-std::cos(angle), -std::sin(angle)});
  if (fillAmount <= 0.5f) return drawWithin({side(middle, {1, 0}), behindHand});
  // Cuts intersect, so they can't leave more than a half turn; the right half and the rest on the
  // left are drawn separately.
  drawWithin({side(middle, {1, 0})});
  drawWithin({side(middle, {-1, 0}), behindHand});
}

void Image::DrawWhole(Painter& painter, const Area& area) const {
  if (!texture) return painter.DrawShape(area, *this);
  const Vec2 pixels(texture->width, texture->height);
  const Vec2 scales = area.size / pixels;
  const Vec2 size = keepAspect ? pixels * std::min(scales.x, scales.y) : area.size;
  painter.DrawPicture(area.PartAround(area.size / 2.0f, size), texture, color, radius);
}

}  // namespace zd
