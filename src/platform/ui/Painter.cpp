/*
 * Records shapes, pictures and glyphs as batches of indexed triangles. Rounded forms start as
 * contours from `Outline`; `Band` joins two of them into a strip whose colours blend, which gives
 * soft edges, borders and shadows, and `Fill` covers the inside. Everything ends in `Fill`, which
 * applies `cuts` and adds to the last batch, so `Use` must come first to choose texture and clip.
 * Later triangles follow earlier ones in the list, hence shadows are drawn first.
 */
#include "platform/ui/Painter.h"

namespace zd {
namespace {

constexpr float kShadowAlpha = 0.3f;
constexpr Color kTextEdge = Rgb(0x0B1220);
constexpr float kOutlineEms = 0.075f;
constexpr float kTextShadowEms = 0.06f;
constexpr int kLargestGlyph = 256;

using Corner = DrawList::Vertex;

// Clips a convex polygon edge by edge: corners on the kept side stay, and each edge that crosses
// the line gains a corner there, with texture place and colour blended to match.
std::vector<Corner> Cut(std::span<const Corner> polygon, const Painter::HalfPlane& plane) {
  std::vector<Corner> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    const float from = glm::dot(a.position - plane.point, plane.normal);
    const float to = glm::dot(b.position - plane.point, plane.normal);
    if (from >= 0) kept.push_back(a);
    if ((from >= 0) == (to >= 0)) continue;
    // The signs differ here, so the divisor isn't zero. Distances 3 and -1 give 0.75 of the way
    // from `a` to `b`.
    const float t = from / (from - to);
    kept.push_back(
        {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Pack(Lerp(a.color.Unpacked(), b.color.Unpacked(), t))});
  }
  return kept;
}

}  // namespace

// `paint` may run up to three times, so it must bear repeating. The returned list is overwritten
// by the next call.
const DrawList& Painter::Record(const std::function<void()>& paint) {
  constexpr int kAttempts = 3;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    // Glyphs recorded before an overflow can't be kept, so the atlas restarts and everything is
    // painted anew. An overflow in the last attempt leads to a restart in the next `Record`.
    if (atlas_.Overflowed()) atlas_.Restart();
    list_.vertices.clear();
    list_.indices.clear();
    list_.batches.clear();
    paint();
    if (!atlas_.Overflowed()) break;
  }
  return list_;
}

// Lists the corners of a rounded rectangle moved inwards by `inset`, or outwards if it is
// negative. A radius of 8 units at 2 pixels each gives 6 steps, so 28 corners.
Painter::Contour Painter::Outline(const Area& area, float radius, float inset, Color color, float gradient) {
  const Vec2 half = area.size / 2.0f;
  radius = std::min({radius, half.x, half.y});
  // Contours of one shape have equally many corners, whatever their inset.
  const int steps = static_cast<int>(std::ceil(1.5f * std::sqrt(radius * area.PixelsPerUnit())));
  // With half a side of 50, a radius of 10 and an inset of 4, the arc is 6 and its centre 40 out,
  // so the edge lies at 46.
  const float arc = std::max(radius - inset, 0.0f);
  const Vec2 reach = glm::max(half - inset - arc, Vec2(0));
  constexpr Vec2 kQuadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  Contour contour;
  contour.reserve(4 * (steps + 1));
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    for (int step = 0; step <= steps; ++step) {
      const float angle = (quadrant + static_cast<float>(step) / std::max(steps, 1)) * kPi / 2;
      // A sharp corner has one point, which a negative inset must push out diagonally.
      const Vec2 turn = steps == 0 ? kQuadrants[quadrant] : Vec2(std::cos(angle), std::sin(angle));
      const Vec2 point = half + kQuadrants[quadrant] * reach + turn * arc;
      const Vec2 uv = point / area.size;
      contour.push_back({area.ToScreen(point), uv, Pack(color.Shaded(Lerp(1.0f, gradient, uv.y)) * area.tint)});
    }
  }
  return contour;
}

void Painter::DrawShape(const Area& area, const Shape& shape) {
  if (area.size.x <= 0 || area.size.y <= 0 || area.PixelsPerUnit() <= 0) return;
  Use(nullptr, area.clip);
  const auto ring = [&](float inset, Color color) { return Outline(area, shape.radius, inset, color, shape.gradient); };
  const bool upright = area.axes[0].y == 0;
  // Half a pixel in canvas units, used to both sides of an edge. Sharp upright rectangles need no
  // softening.
  const float soft = shape.radius == 0 && upright ? 0 : 0.5f / area.PixelsPerUnit();
  if (shape.shadow > 0) Band(ring(-shape.shadow, kClear), ring(soft, kBlack.WithAlpha(kShadowAlpha * shape.color.a)));

  const Color rim = shape.border > 0 && !shape.hollow ? shape.borderColor : shape.color;
  const Color inside = shape.hollow ? shape.color.WithAlpha(0) : shape.color;
  Contour contour = ring(soft, rim);
  if (soft > 0) Band(ring(-soft, rim.WithAlpha(0)), contour);
  if (shape.border > 0) {
    // A border of 3 with `soft` at 0.5 is solid from 0.5 to 2.5 and blends into the inside until
    // 3.5. The maximum keeps thin borders from turning inside out.
    const Contour rimEnd = ring(std::max(shape.border - soft, soft), rim);
    Band(contour, rimEnd);
    contour = ring(shape.border + soft, inside);
    Band(rimEnd, contour);
  }
  if (inside.a > 0) Fill(contour);
}

void Painter::DrawPicture(const Area& area, const TextureRef& texture, Color color, float radius) {
  if (area.size.x <= 0 || area.size.y <= 0) return;
  Use(texture, area.clip);
  Fill(Outline(area, radius, 0, color));
}

void Painter::DrawText(const Area& area, const TextLayout& layout, Color color, TextEdge edge) {
  if (layout.glyphs.empty()) return;
  Use(atlas_.Picture(), area.clip);
  const Vec2 drop(0, std::max(1.0f, layout.size * kTextShadowEms));
  if (edge == TextEdge::Shadow) DrawGlyphs(area, layout, 0, drop, kTextEdge.WithAlpha(color.a * 0.55f), false);
  if (edge == TextEdge::Outline) {
    DrawGlyphs(area, layout, layout.size * kOutlineEms, drop / 3.0f, kTextEdge.WithAlpha(color.a * 0.9f), false);
  }
  DrawGlyphs(area, layout, 0, Vec2(0), color, true);
}

void Painter::DrawGlyphs(const Area& area, const TextLayout& layout, float grow, Vec2 shift, Color color, bool tagged) {
  const float wanted = layout.size * area.PixelsPerUnit();
  // A size of 24 at 1.5 pixels per unit asks for 36 pixels. A wanted 512 is rasterised at 256 and
  // stretched twofold by `axes`.
  const int pixelSize = std::min(static_cast<int>(std::round(wanted)), kLargestGlyph);
  if (pixelSize <= 0) return;
  // Glyphs are drawn texel for pixel, and stay sharp, unless they are too large for the atlas.
  const glm::mat2 axes = area.axes * (std::max(1.0f, wanted / kLargestGlyph) / area.PixelsPerUnit());
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    // `grow` is turned from canvas units into pixels of the rasterised glyph.
    const auto [quad, uv] = atlas_.Get(font, glyph.letter.code, pixelSize, grow * pixelSize / layout.size);
    // Whole pixels keep texels aligned with the screen.
    const Vec2 pen = glm::round(area.ToScreen(glyph.pen + shift));
    const auto rgba = tagged ? glyph.letter.rgba : std::nullopt;
    // A tag's low byte is its alpha and scales the text's own: 0xFF000080 in opaque text is red at
    // about half strength.
    const Rgba8 ink = Pack((rgba ? Rgb(*rgba >> 8, color.a * (*rgba & 0xFF) / 255) : color) * area.tint);
    const auto corner = [&](Vec2 at) {
      return Corner{pen + axes * glm::mix(quad.min, quad.max, at), glm::mix(uv.min, uv.max, at), ink};
    };
    Fill(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
  }
}

void Painter::Use(const TextureRef& texture, const Rect& clip) {
  // Draws that share texture and clip extend the same batch.
  if (!list_.batches.empty() && list_.batches.back().texture == texture && list_.batches.back().clip == clip) return;
  list_.batches.push_back({texture, clip, static_cast<std::uint32_t>(list_.indices.size())});
}

void Painter::Fill(std::span<const Corner> convex) {
  Contour kept;
  // Each plane cuts what the previous one left. If nothing is left, no triangle is added.
  for (const HalfPlane& plane : cuts) convex = kept = Cut(convex, plane);
  const auto first = static_cast<std::uint32_t>(list_.vertices.size());
  list_.vertices.insert(list_.vertices.end(), convex.begin(), convex.end());
  // A fan around the first corner, right for convex polygons alone: four corners give 0 1 2 and 0
  // 2 3.
  for (std::uint32_t i = 2; i < convex.size(); ++i) {
    list_.indices.insert(list_.indices.end(), {first, first + i - 1, first + i});
    list_.batches.back().indexCount += 3;
  }
}

// Pairs corners by index, so both contours must have equally many.
void Painter::Band(const Contour& outer, const Contour& inner) {
  for (size_t i = 0; i < outer.size(); ++i) {
    const size_t next = (i + 1) % outer.size();
    Fill(std::array{outer[i], outer[next], inner[next], inner[i]});
  }
}

}  // namespace zd
