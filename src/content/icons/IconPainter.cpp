/*
 * Renders shapes into a square of pixels by signed distance. Each shape call wraps its geometry in
 * a function that is negative inside and positive outside, and `Paint` evaluates that for each
 * pixel and blends the result in with the current ink, eraser and turn. Calls act in order, so a
 * later shape covers or cuts earlier ones, and `Finish` copies out what has been painted so far.
 */
#include "content/icons/IconPainter.h"

namespace zd {
namespace {

constexpr Vec2 kMiddle{50};
/// In pixels. More than one, because icons are mostly shown smaller than they are painted.
constexpr float kEdgeWidth = 1.7f;

// `a` and `b` must differ, since the projection divides by their squared distance.
float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  return glm::distance(point, Lerp(a, b, glm::dot(point - a, b - a) / glm::dot(b - a, b - a)));
}

Vec2 Bearing(float degrees) { return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))}; }

}  // namespace

IconPainter::IconPainter(int pixels) : side_(pixels), pixels_(pixels * pixels, kWhite.WithAlpha(0)) {}

IconPainter& IconPainter::Ink(Color color) {
  ink_ = color;
  erasing_ = false;
  return *this;
}

IconPainter& IconPainter::Erase() {
  erasing_ = true;
  return *this;
}

IconPainter& IconPainter::Turn(float degrees) {
  // The inverse rotation, because `Paint` turns pixels back into the shape's frame. At 90 the
  // pixel at (100, 50) looks up (50, 0), so what is drawn at the top shows on the right. It
  // replaces an earlier turn.
  turn_ = glm::mat2(Bearing(90 - degrees), -Bearing(-degrees));
  return *this;
}

IconPainter& IconPainter::Disc(Vec2 center, float radius) {
  return Paint([=](Vec2 p) { return glm::distance(p, center) - radius; });
}

IconPainter& IconPainter::Ring(Vec2 center, float radius, float width) { return Oval(center, Vec2(radius), width); }

IconPainter& IconPainter::Arc(Vec2 center, float radius, float width, float from, float to) {
  const Vec2 middle = Bearing((from + to) / 2), start = Bearing(from) * radius, end = Bearing(to) * radius;
  // Cosines are compared instead of angles, so a span may cross the top, as -80 to 150 does, but
  // must not exceed 360.
  const float opening = std::cos(glm::radians(to - from) / 2);
  return Paint([=](Vec2 p) {
    p -= center;
    if (glm::dot(p, middle) >= opening * glm::length(p)) return std::abs(glm::length(p) - radius) - width / 2;
    return std::min(glm::distance(p, start), glm::distance(p, end)) - width / 2;
  });
}

IconPainter& IconPainter::Oval(Vec2 center, Vec2 radii, float width) {
  return Paint([=](Vec2 p) {
    const Vec2 unit = (p - center) / radii;
    const float reach = glm::length(unit);
    // Exact for circles and a close estimate near the edge of an oval. The exact centre would
    // divide zero by zero.
    const float distance = reach < 0.01f ? -radii.x : reach * (reach - 1) / glm::length(unit / radii);
    return width > 0 ? std::abs(distance) - width / 2 : distance;
  });
}

IconPainter& IconPainter::Box(Vec2 min, Vec2 max, float radius) {
  return Paint([=](Vec2 p) {
    const Vec2 beyond = glm::max(min - p, p - max) + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
  });
}

IconPainter& IconPainter::Line(Points points, float width) {
  return Paint([=](Vec2 p) {
    float nearest = 1e9f;
    for (const Vec2* a = points.begin(); a + 1 != points.end(); ++a) {
      nearest = std::min(nearest, DistanceToSegment(p, a[0], a[1]));
    }
    return nearest - width / 2;
  });
}

IconPainter& IconPainter::Polygon(Points corners, float rounding) {
  return Paint([=](Vec2 p) {
    float nearest = 1e9f;
    bool inside = false;
    // Starting from the last corner closes the outline, so the list must not repeat its first
    // corner.
    Vec2 a = corners.end()[-1];
    for (const Vec2 b : corners) {
      nearest = std::min(nearest, DistanceToSegment(p, a, b));
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
      a = b;
    }
    return (inside ? -nearest : nearest) - rounding;
  });
}

IconPainter& IconPainter::Paint(const std::function<float(Vec2)>& distance) {
  const float unitsPerPixel = 100.0f / side_;
  for (int y = 0; y < side_; ++y) {
    for (int x = 0; x < side_; ++x) {
      const Vec2 point = kMiddle + turn_ * ((Vec2(x, y) + 0.5f) * unitsPerPixel - kMiddle);
      // At 96 pixels the soft edge is 100 / 96 * 1.7, about 1.8 units wide, with half cover on the
      // outline itself.
      const float cover = Clamp01(0.5f - distance(point) / (unitsPerPixel * kEdgeWidth));
      if (cover == 0) continue;
      Color& pixel = pixels_[y * side_ + x];
      const float added = erasing_ ? 0 : cover * ink_.a;
      // Half cover over half cover gives 0.5 + 0.5 * 0.5 = 0.75, and the new ink weighs 0.5 / 0.75
      // in the colour.
      const float alpha = added + pixel.a * (1 - (erasing_ ? cover : added));
      pixel = Lerp(pixel, ink_, added > 0 ? added / alpha : 0).WithAlpha(alpha);
    }
  }
  return *this;
}

TextureRef IconPainter::Finish() const {
  auto texture = std::make_shared<Texture>(Texture{side_, side_});
  for (const Color pixel : pixels_) texture->pixels.push_back(Pack(pixel));
  return texture;
}

}  // namespace zd
