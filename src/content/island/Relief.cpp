/*
 * Works out the height of the ground from noise that keeps no state, so the same point gives the
 * same height. `NaturalHeight` turns the distance from the shore into a beach, blends that into
 * hills further in, then sinks the airstrip and the lake. `ShapeGround` samples it on a grid and
 * levels a disc for each hamlet, whose own height must be set beforehand.
 */
#include "content/island/Relief.h"

#include "platform/math/Random.h"

namespace zd {
namespace {

constexpr Vec2 kCenter{1600, -300};
constexpr Vec2 kHalfSize{1320, 1620};
constexpr Vec2 kGridOrigin{0, -2220};
constexpr float kGridSpacing = 10;
// Spans x from 0 to 3200 and z from -2220 to 1620, with `kCenter` in the middle.
constexpr int kGridColumns = 321, kGridRows = 385;

struct Hill {
  Vec2 center;
  float radius, height;
};

constexpr Hill kHills[] = {{{1490, 260}, 330, 62}, {{1470, -970}, 360, 66}, {{780, 720}, 290, 58},
                           {{2520, 150}, 260, 52}, {{2480, -900}, 240, 44}, {{1130, -1450}, 230, 42}};

constexpr Vec2 kLake{1940, 915};
constexpr float kLakeRadius = 95;

/// Goes smoothly from 0 to 1 as the value goes from `from` to `to`, in either direction.
float Ease(float from, float to, float value) { return glm::smoothstep(0.0f, 1.0f, (value - from) / (to - from)); }

/// About how far the point is from the shore; negative at sea.
float DistanceInland(Vec2 point) {
  constexpr float kSquareness = 3;
  // Without `abs`, the cube of a negative offset would cancel the other axis's share.
  const Vec2 share = glm::pow(glm::abs(point - kCenter) / kHalfSize, Vec2(kSquareness));
  return (1 - std::pow(share.x + share.y, 1 / kSquareness)) * 1450 + Noise(point, 430) * 140 + Noise(point, 150) * 38;
}

float Uplands(Vec2 point) {
  float height = 13 + 12 * Noise(point, 380) + 7 * Noise(point, 150);
  for (const Hill& hill : kHills) {
    // A hill pulls the land to its own height instead of adding to it, so where two overlap the
    // later one prevails.
    height = Lerp(height, hill.height, Ease(hill.radius, 0, glm::distance(point, hill.center)));
  }
  return height + 2.2f * Noise(point, 55);
}

float SinkAirstripAndLake(Vec2 point, float height) {
  const Rect& strip = IslandLayout::kAirstrip;
  const float fromStrip = glm::distance(point, glm::clamp(point, strip.min, strip.max));
  const float fromLake = glm::length((point - kLake) * Vec2(0.7f, 1)) - kLakeRadius + Noise(point, 90) * 20;
  height = Lerp(height, IslandLayout::kAirstripHeight, Ease(230, 16, fromStrip));
  const float lakeBed = std::min(height, IslandLayout::kSeaLevel + fromLake * 0.13f);
  // The last factor is 0 within 16 of the strip, so the lake can't cut into the level ground made
  // above.
  return Lerp(height, lakeBed, Ease(150, 10, fromLake) * Ease(16, 45, fromStrip));
}

}  // namespace

float Noise(Vec2 point, float wavelength) {
  const Vec2 scaled = point / wavelength, corner = glm::floor(scaled);
  const auto at = [&](int dx, int dz) {
    const auto x = static_cast<std::int64_t>(corner.x) + dx, z = static_cast<std::int64_t>(corner.y) + dz;
    // The wavelength is part of the seed, so noises of different whole wavelengths don't rise and
    // fall together.
    return Random((x * 7919 + z) * 104729 + static_cast<std::int64_t>(wavelength)).Float(-1, 1);
  };
  const Vec2 blend = glm::smoothstep(Vec2(0), Vec2(1), scaled - corner);
  return Lerp(Lerp(at(0, 0), at(1, 0), blend.x), Lerp(at(0, 1), at(1, 1), blend.x), blend.y);
}

float HamletHeight(Vec2 center) { return std::max(std::round(NaturalHeight(center)), 2.0f); }

float NaturalHeight(Vec2 point) {
  constexpr float kBeachSlope = 0.075f;
  const float inland = DistanceInland(point);
  const float beach = IslandLayout::kSeaLevel + inland * kBeachSlope;
  return inland < 0 ? beach : SinkAirstripAndLake(point, Lerp(beach, Uplands(point), Ease(30, 220, inland)));
}

HeightfieldRef ShapeGround(std::span<const IslandLayout::Hamlet> hamlets) {
  constexpr float kBlendWidth = 110;
  Heightfield field{kGridOrigin, kGridSpacing, kGridColumns, kGridRows};
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const Vec2 point = kGridOrigin + Vec2(column, row) * kGridSpacing;
      float height = std::max(NaturalHeight(point), IslandLayout::kSeaFloor);
      for (const IslandLayout::Hamlet& hamlet : hamlets) {
        // Level up to 128 from the middle, halfway back to nature at 183 and untouched from 238
        // on. A later hamlet blends over an earlier one, so middles less than 366 apart could tilt
        // the earlier one's level ground.
        const float outside = glm::distance(point, OnMap(hamlet.spot.position)) - kHamletRadius;
        height = Lerp(hamlet.spot.position.y, height, Ease(0, kBlendWidth, outside));
      }
      field.heights.push_back(height);
    }
  }
  return std::make_shared<Heightfield>(std::move(field));
}

}  // namespace zd
