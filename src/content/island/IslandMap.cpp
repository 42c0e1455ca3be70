/*
 * Paints the island from above into one square texture on first use and keeps it. PaintLand covers
 * every pixel with land or sea, then PaintMap lays roads, airstrip, trees, houses and zip lines
 * over it, later ones on top. Nearly all of those go through PaintShape, which draws a rounded,
 * turned rectangle; lines and dots are special cases of it.
 */
#include "content/island/IslandMap.h"

#include "content/island/Ground.h"
#include "content/island/IslandLayout.h"
#include "content/models/Palette.h"

namespace zd {
namespace {

constexpr int kPixels = 1536;
/// Land and sea are painted once for a square of this many pixels a side, and blended between.
constexpr int kCoarseness = 3;
// 3720 units over 1536 pixels, about 2.42. The area must be square, as this serves for both axes.
const float kUnitsAPixel = kIslandMapArea.Size().x / kPixels;

// Rows run down while z runs up, hence the -1. Pixel (768, 768) is the middle of the map, (1600,
// -300).
Vec2 PointOf(Vec2 pixel) {
  return Vec2(kIslandMapArea.min.x, kIslandMapArea.max.y) + pixel * Vec2(1, -1) * kUnitsAPixel;
}

Color LandOrSea(const IslandLayout& layout, Vec2 point) {
  const Vec3 ground = layout.OnGround(point);
  if (ground.y < IslandLayout::kSeaLevel) return SeaColor(point);
  // Lit from the top left, as maps are.
  const float rise = layout.OnGround(point + Vec2(12, -12)).y - layout.OnGround(point + Vec2(-12, 12)).y;
  // A positive rise means that the ground climbs towards the bottom right and so faces the light.
  // A rise of 5 brightens by 8%; the limits keep cliffs from going black or white.
  return GroundColor(ground, kUp).Shaded(1 + std::clamp(rise * 0.016f, -0.18f, 0.12f));
}

void PaintLand(const IslandLayout& layout, Texture& map) {
  // One more than the 512 squares on a side, since the last square needs its far corners as well.
  // kCoarseness must divide kPixels evenly, or the lookups below would run past the samples.
  constexpr int kSamples = kPixels / kCoarseness + 1;
  std::vector<Color> samples;
  for (int i = 0; i < kSamples * kSamples; ++i) {
    samples.push_back(LandOrSea(layout, PointOf(Vec2(i % kSamples, i / kSamples) * float(kCoarseness))));
  }
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      // Pixel 7 of a row lies between samples 2 and 3, a third of the way along.
      const Color* corner = &samples[y / kCoarseness * kSamples + x / kCoarseness];
      const Vec2 blend = Vec2(x % kCoarseness, y % kCoarseness) / float(kCoarseness);
      map.At(x, y) = Pack(
          Lerp(Lerp(corner[0], corner[1], blend.x), Lerp(corner[kSamples], corner[kSamples + 1], blend.x), blend.y));
    }
  }
}

/// A rectangle about a spot, grown by `rounding` all round, with smooth edges.
void PaintShape(Texture& map, const Spot& spot, Vec2 size, float rounding, Color color) {
  const Vec2 middle = IslandMapUv(spot.position) * float(kPixels);
  // Half the diagonal covers the shape at any turn, and the extra pixel leaves room for the soft
  // edge.
  const float reach = (glm::length(size) / 2 + rounding) / kUnitsAPixel + 1;
  const glm::ivec2 low = glm::max(glm::ivec2(middle - reach), 0),
                   high = glm::min(glm::ivec2(middle + reach), kPixels - 1);
  const Quat toLocal = glm::conjugate(spot.Rotation());
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 offset = PointOf(Vec2(x, y) + 0.5f) - OnMap(spot.position);
      const Vec2 beyond = glm::abs(OnMap(toLocal * Vec3(offset.x, 0, offset.y))) - size / 2.0f;
      const float outside = glm::length(glm::max(beyond, 0.0f)) - rounding;
      // Half covered on the outline itself, fading over one pixel. Inside, `outside` is -rounding,
      // so a rounding under half a pixel, about 1.21 units, would leave even the middle
      // see-through.
      map.At(x, y) = Pack(Lerp(map.At(x, y).Unpacked(), color, 0.5f - outside / kUnitsAPixel));
    }
  }
}

void PaintLine(Texture& map, Vec2 from, Vec2 to, float width, Color color) {
  const Vec2 along = to - from, middle = (from + to) / 2.0f;
  // A rectangle of no width, rounded by half the line's width. The round ends fill the gaps where
  // the stretches of a road meet at a bend.
  PaintShape(map, {{middle.x, 0, middle.y}, glm::degrees(std::atan2(along.x, along.y))}, {0, glm::length(along)},
             width / 2, color);
}

TextureRef PaintMap() {
  const IslandLayout& layout = IslandLayout::Get();
  Texture map{kPixels, kPixels, std::vector<Rgba8>(kPixels * kPixels)};
  PaintLand(layout, map);
  for (const IslandLayout::Road& road : layout.roads) {
    for (std::size_t i = 1; !road.isPath && i < road.points.size(); ++i) {
      PaintLine(map, road.points[i - 1], road.points[i], road.width, palette::kAsphalt);
    }
  }
  const Rect& strip = IslandLayout::kAirstrip;
  // The strip of 250 by 104 comes down to 230 by 52, and the rounding brings it to 234 by 56, the
  // size of the runway's asphalt.
  PaintShape(map, {layout.OnGround(strip.Center())}, strip.Size() - Vec2(20, 52), 2, palette::kAsphalt);
  for (const IslandLayout::Breakable& thing : layout.breakables) {
    if (IsTree(thing.kind))
      PaintShape(map, thing.spot, Vec2(0), 7 * thing.scale, ModelOf(thing.kind).debris.Shaded(0.8f));
  }
  for (const IslandLayout::House& house : layout.houses) {
    PaintShape(map, house.spot, ModelOf(house.kind).footprint, 4, palette::kChalk);
    // The roof reaches 1 unit past the footprint and the white below it 4, which leaves a border
    // of 3.
    PaintShape(map, house.spot, ModelOf(house.kind).footprint - 2.0f, 2,
               house.kind == BuildingKind::Warehouse ? palette::kSteel : palette::kRed);
  }
  for (const IslandLayout::ZipLine& line : layout.zipLines) {
    PaintLine(map, OnMap(line.feet[0]), OnMap(line.feet[1]), 3, palette::kCharcoal);
    for (const Vec3 foot : line.feet) PaintShape(map, {foot}, Vec2(0), 7, palette::kYellow);
  }
  return std::make_shared<Texture>(std::move(map));
}

}  // namespace

const TextureRef& IslandMap() {
  static const TextureRef kMap = PaintMap();
  return kMap;
}

}  // namespace zd
