// Everything between the hamlets: zip lines, fields, woods, bushes and rocks.

#include "content/island/Planner.h"
#include "content/island/Relief.h"

namespace zd {
namespace {

using Use = IslandLayout::Use;

// The goal for the whole island: trees planted by earlier passes count towards it.
constexpr int kTrees = 1500;
constexpr int kWoods = 24;
constexpr int kTreesInAWood = 38;
constexpr int kTreesRoundAHamlet = 16;
constexpr int kFieldsRoundAHamlet = 5;
constexpr int kBushes = 2200;
constexpr int kRocks = 420;
constexpr int kCaches = 30;
constexpr Vec2 kLighthouseCoasts[] = {{3200, -300}, {0, 900}};

/// Calls `place` with points near `center` until it has said yes `count` times, or clearly never will.
template <class Place>
void Scatter(Planner& planner, int count, Vec2 center, float radius, Place place) {
  // `tries` is set once from the full count, so 24 woods get 1440 tries. When they run out, fewer
  // are placed and the caller isn't told. A count of zero or less places nothing.
  for (int tries = count * 60; count > 0 && tries > 0; --tries) {
    const Vec2 point = planner.Near(center, radius);
    if (planner.IsFree(point) && place(point)) --count;
  }
}

template <class Place>
void ScatterEverywhere(Planner& planner, int count, Place place) {
  Scatter(planner, count, {1600, -300}, 2000, place);
}

float DistanceToHamlets(const IslandLayout& layout, Vec2 point) {
  float nearest = 1e9f;
  for (const auto& hamlet : layout.hamlets)
    nearest = std::min(nearest, glm::distance(point, OnMap(hamlet.spot.position)));
  return nearest;
}

bool AddField(Planner& planner, Vec2 point) {
  constexpr Use kCrops[] = {Use::Wheat, Use::Wheat, Use::Crop, Use::Lavender, Use::Ploughed};
  const IslandLayout& layout = planner.layout;
  const float cell = layout.heights->spacing;
  // Half the field's size. Braces make the two draws happen in a fixed order, which parentheses
  // wouldn't.
  const Vec2 half = Vec2{planner.random.Int(4, 7), planner.random.Int(3, 6)} * cell;
  const Vec2 center = glm::round(point / cell) * cell;
  // The whole area is tested before anything is reserved, starting one cell outside the low edges.
  // A normal of 0.97 allows slopes up to about 14 degrees.
  for (float z = -half.y - cell; z <= half.y; z += cell) {
    for (float x = -half.x - cell; x <= half.x; x += cell) {
      const Vec2 at = center + Vec2(x, z);
      if (!planner.IsFree(at) || layout.heights->NormalAt(at.x, at.y).y < 0.97f) return false;
      if (DistanceToHamlets(layout, at) < kHamletRadius * 0.75f) return false;
    }
  }
  const Use crop = planner.random.Pick(kCrops);
  planner.Reserve({center - half, center + half}, crop);
  for (int bale = 0; crop == Use::Wheat && bale < 4; ++bale) {
    planner.AddScenery(SceneryKind::HayBale, planner.AnyWay(planner.Near(center, std::min(half.x, half.y))));
  }
  return true;
}

bool AddTree(Planner& planner, Vec2 point, float pineShare) {
  // The repeats are weights: at a pine share of 0.2, about 40% are oaks, 27% birches and 13%
  // maples.
  constexpr BreakableKind kBroadleaves[] = {BreakableKind::Oak,   BreakableKind::Oak,   BreakableKind::Oak,
                                            BreakableKind::Birch, BreakableKind::Birch, BreakableKind::Maple};
  const BreakableKind kind = planner.random.Chance(pineShare) ? BreakableKind::Pine : planner.random.Pick(kBroadleaves);
  const Spot spot = planner.AnyWay(point);
  planner.AddBreakable(kind, spot, planner.random.Float(0.85f, 1.4f));
  return true;
}

bool AddWood(Planner& planner, Vec2 center) {
  IslandLayout& layout = planner.layout;
  const float radius = planner.random.Float(85, 125);
  // The largest radius is 125, so with 260 between centres two woods stay at least 10 apart.
  const auto isTooNear = [&](const IslandLayout::Wood& other) { return glm::distance(center, other.center) < 260; };
  if (DistanceToHamlets(layout, center) < kHamletRadius + radius || std::ranges::any_of(layout.woods, isTooNear) ||
      layout.OnGround(center).y < 0) {
    return false;
  }
  layout.woods.push_back({center, radius});
  // Counted after the push, so the first wood is nearly all pine, the second nearly all broadleaf,
  // and so on in turn.
  const float pineShare = layout.woods.size() % 2 ? 0.9f : 0.1f;
  Scatter(planner, kTreesInAWood, center, radius, [&](Vec2 point) { return AddTree(planner, point, pineShare); });
  return true;
}

/// A few crates in the open, with a loot box beside them.
bool AddCache(Planner& planner, Vec2 point) {
  const IslandLayout& layout = planner.layout;
  if (DistanceToHamlets(layout, point) < 2 * kHamletRadius || layout.heights->NormalAt(point.x, point.y).y < 0.995f) {
    return false;
  }
  planner.layout.boxSpots.push_back(planner.AnyWay(point));
  planner.layout.lootSpots.push_back(planner.AnyWay(point + Vec2(0, -6)));
  planner.AddScenery(SceneryKind::Crate, planner.AnyWay(point + Vec2(7, 2)));
  planner.AddScenery(SceneryKind::Barrel, planner.AnyWay(point + Vec2(4, 7)));
  planner.AddScenery(SceneryKind::Tent, planner.AnyWay(point + Vec2(-14, 8)), 0.8f);
  // Reaches about as far as the tent, 16.1 away, so later passes leave the camp alone.
  planner.KeepClear(point, 16);
  return true;
}

void AddLighthouse(Planner& planner, Vec2 point) {
  // One unit long, so the lighthouse moves inland a unit at a time and stands on the first free
  // point. Some point on the way has to be free, or the search never ends.
  const Vec2 inland = glm::normalize(Vec2(1600, -300) - point);
  while (!planner.IsFree(point)) point += inland;
  planner.AddScenery(SceneryKind::Lighthouse, planner.AnyWay(point));
}

}  // namespace

void StringZipLine(Planner& planner, Vec2 from, Vec2 to) {
  constexpr float kLeastClearance = 14;  // Of the rope over the ground: a rider, and room below him.
  constexpr int kProbes = 60;
  IslandLayout::ZipLine line{{planner.layout.OnGround(from), planner.layout.OnGround(to)}, 0};
  for (int i = 0; i <= kProbes; ++i) {
    const Vec3 below = Lerp(line.feet[0], line.feet[1], static_cast<float>(i) / kProbes);
    // Both masts share one height, so the rope runs parallel to the line between the feet. With
    // feet at 10 and 20 and a hill of 25 halfway, the masts become 25 - 15 + 14 = 24. On level
    // ground they are 14.
    line.mastHeight = std::max(line.mastHeight, planner.layout.OnGround(OnMap(below)).y - below.y + kLeastClearance);
    // Matters only for what is planted later, so zip lines have to be strung before
    // `FillCountryside`.
    planner.KeepClear(OnMap(below), 16);
  }
  planner.layout.zipLines.push_back(line);
}

// The order decides who gets the room: lighthouses and the large fields come before caches and
// woods, and what fits nearly anywhere comes last. The passes share one random generator, so a
// change to one shifts all that follow.
void FillCountryside(Planner& planner) {
  const IslandLayout& layout = planner.layout;
  for (const Vec2 coast : kLighthouseCoasts) AddLighthouse(planner, coast);
  for (const IslandLayout::Hamlet& hamlet : layout.hamlets) {
    const Vec2 center = OnMap(hamlet.spot.position);
    Scatter(planner, kFieldsRoundAHamlet, center, 310, [&](Vec2 point) { return AddField(planner, point); });
    Scatter(planner, kTreesRoundAHamlet, center, 150, [&](Vec2 point) { return AddTree(planner, point, 0.2f); });
  }
  ScatterEverywhere(planner, kCaches, [&](Vec2 point) { return AddCache(planner, point); });
  ScatterEverywhere(planner, kWoods, [&](Vec2 point) { return AddWood(planner, point); });
  Scatter(planner, 50, IslandLayout::kAirstrip.Center(), 240,
          [&](Vec2 point) { return AddTree(planner, point, 0.5f); });
  // May exceed `kTrees`; the negative count then plants nothing.
  const int planted = std::ranges::count_if(layout.breakables, IsTree, &IslandLayout::Breakable::kind);
  ScatterEverywhere(planner, kTrees - planted, [&](Vec2 point) { return AddTree(planner, point, 0.25f); });

  const auto addScenery = [&](SceneryKind kind, Vec2 point, float largest) {
    const Spot spot = planner.AnyWay(point);
    planner.AddScenery(kind, spot, planner.random.Float(0.7f, largest));
    return true;
  };
  ScatterEverywhere(planner, kRocks, [&](Vec2 point) {
    // The distance is tested first, because `addScenery` has already placed the rock by the time
    // it answers.
    return DistanceToHamlets(layout, point) > kHamletRadius && addScenery(SceneryKind::Rock, point, 1.9f);
  });
  ScatterEverywhere(planner, kBushes, [&](Vec2 point) {
    const SceneryKind kind = planner.random.Chance(0.12f) ? SceneryKind::FloweringBush : SceneryKind::Bush;
    return Noise(point, 110) > -0.1f && addScenery(kind, point, 1.4f);
  });
}

}  // namespace zd
