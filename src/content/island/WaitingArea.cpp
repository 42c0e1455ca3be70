// The airstrip where players gather before a match.

#include "content/island/Ground.h"
#include "content/island/IslandParts.h"
#include "content/models/Palette.h"
#include "match/scenery/ActiveWarBattle.h"
#include "match/scenery/Hidemeso.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/physics/Colliders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "world/detail/CombineItems.h"
#include "world/detail/HideObjectWhenFarOfCam.h"
#include "world/detail/SwGra.h"

namespace zd::island {
namespace {

// x runs along the runway, and y holds the extent along z.
constexpr Vec2 kSize = IslandLayout::kAirstrip.max - IslandLayout::kAirstrip.min;
/// The fence stops players far above what can be seen of it, or they would build their way over.
constexpr float kBarrierHeight = 160;

/// Placed from the middle of the airstrip, clear of where players appear.
constexpr IslandLayout::Scenery kCamp[] = {
    {SceneryKind::Tent, {{-70, 0, -42}}},       {SceneryKind::Tent, {{-50, 0, -42}}},
    {SceneryKind::Tent, {{-30, 0, -42}}},       {SceneryKind::Tent, {{60, 0, 42}, 180}},
    {SceneryKind::Tent, {{80, 0, 42}, 180}},    {SceneryKind::Windsock, {{-108, 0, 40}, 70}},
    {SceneryKind::WaterTower, {{100, 0, -42}}}, {SceneryKind::Crate, {{10, 0, -38}, 10}},
    {SceneryKind::Crate, {{14, 0, -39}, -8}},   {SceneryKind::Crate, {{12, 3.5f, -38.5f}, 30}},
    {SceneryKind::Barrel, {{19, 0, -37}}},      {SceneryKind::Barrel, {{-14, 0, -39}}},
    {SceneryKind::Crate, {{42, 0, 39}, 25}},    {SceneryKind::Barrel, {{-40, 0, 38}}},
    {SceneryKind::Barrel, {{-43, 0, 39}}},      {SceneryKind::HayBale, {{-70, 0, 41}, 20}},
    {SceneryKind::StreetLamp, {{0, 0, 35}}},    {SceneryKind::StreetLamp, {{45, 0, -35}}},
    {SceneryKind::StreetLamp, {{-90, 0, -35}}},
};

/// One side of the fence along x: rails on posts, and bunting above.
MeshRef BuildFence(float length) {
  // Rounds to whole bays, then stretches them to fit: a length of 100 gives 8 bays of 12.5.
  const int bays = RoundToInt(length / 12);
  const float bay = length / bays;
  MeshBuilder mesh;
  for (int i = 0; i < bays; ++i) {
    // Each bay brings only its first post; the one that ends the last bay is the first post of the
    // next side, round the corner.
    mesh.Push({i * bay - length / 2, 0, 0}).Paint(palette::kChalk).Box({0, 4, 0}, {0.6f, 8, 0.6f});
    mesh.Box({bay / 2, 1.4f, 0}, {bay, 0.6f, 0.25f}).Paint(palette::kRed).Box({bay / 2, 3, 0}, {bay, 0.6f, 0.25f});
    constexpr int kFlags = 6;
    // Hangs 7.8 high at the posts and 6.8 halfway. It takes a fraction so that a flag's tip can be
    // centred at `flag + 0.5f`.
    const auto string = [&](float flag) { return Vec3(bay * flag / kFlags, 7.8f - std::sin(kPi * flag / kFlags), 0); };
    for (int flag = 0; flag < kFlags; ++flag) {
      const Vec3 left = string(flag), right = string(flag + 1), tip = string(flag + 0.5f) - kUp * 1.6f;
      // Drawn in both windings, so the flag is seen from either side. `kAccents` needs at least
      // `kFlags` colours.
      mesh.Paint(palette::kAccents[flag].Shaded(1.15f)).Triangle(left, right, tip).Triangle(right, left, tip);
    }
    mesh.Pop();
  }
  return mesh.Build();
}

void AddFence(Object& fence) {
  static const MeshRef kSides[] = {BuildFence(kSize.x), BuildFence(kSize.y)};
  for (int side = 0; side < 4; ++side) {
    const Quat facing = Euler(0, 90.0f * side, 0);
    // Odd sides run along z, so a side takes its length from one axis and its distance from the
    // other.
    Object& part = fence.AddChild("Fence", facing * kForward * (kSize[1 - side % 2] / 2), facing);
    part.Add<MeshRenderer>(kSides[side % 2]);
    // 4 longer than the rails, so that neighbours overlap at the corners. It reaches from 2 below
    // the ground to 158 above, and its inner face, at -0.3, is flush with the posts.
    part.Add<BoxCollider>(Vec3(kSize[side % 2] + 4, kBarrierHeight, 2), Vec3(0, kBarrierHeight / 2 - 2, 0.7f));
  }
}

void AddCamp(Object& area) {
  Object& camp = area.AddChild("Camp");
  camp.Add<MeshRenderer>();
  camp.Add<CombineItems>();
  for (const IslandLayout::Scenery& piece : kCamp) {
    const SceneryModel& model = ModelOf(piece.kind);
    camp.AddChild("Look", piece.spot.position, piece.spot.Rotation()).Add<MeshRenderer>(model.mesh);
    Object& solid = area.AddChild("Solid", piece.spot.position, piece.spot.Rotation());
    // `solid` is read without a test, so each kind listed in `kCamp` must have one. A piece's
    // scale isn't applied here.
    solid.Add<BoxCollider>(model.solid->size, model.solid->center);
  }
}

void BuildFlowers(Object& object) {
  // One mesh, made on the first call, serves every tuft.
  static const MeshRef kFlowers = [] {
    MeshBuilder mesh;
    Random random(3);
    for (const Vec3 root : {Vec3(0), Vec3(1.4f, 0, 0.6f), Vec3(-0.5f, 0, 1.5f)}) AddFlowers(mesh, root, random);
    return mesh.Build();
  }();
  object.Add<MeshRenderer>(kFlowers).castsShadow = false;
}

/// Sows a stretch of the verge beside the runway.
void AddFlowerBed(Object& area, Vec3 center, int tufts) {
  constexpr Vec3 kExtent{kSize.x / 2, 1, 14};
  Object& bed = area.AddChild("FlowerBed", center);
  Object& flowers = bed.AddChild("Flowers");
  // Lists the flowers rather than the bed, since hiding the bed would also hide the object that
  // carries this component.
  bed.Add<HideObjectWhenFarOfCam>().ObjectMustHideWhenFar = {flowers};

  // The stretched scale applies to whatever is under the sower, so the flowers hang from the bed
  // instead.
  Object& sower = bed.AddChild("Sower", kUp * 60.0f).SetLocalScale(kExtent);
  auto& spawner = sower.Add<SwGra>();
  spawner.maxGrassCount = tufts;
  spawner.GrassObject = {"Grass", BuildFlowers};
  spawner.poingCheker = sower.AddChild("Probe", Vec3(0), Euler(90, 0, 0));
  spawner.WherePickGrass = flowers;
}

/// Lamps along both edges of the runway, lit a pair at a time once the start count runs, from the end that the
/// aeroplane leaves by. Their group shows with the count and is hidden when the players leave.
void AddRunwayLights(Object& area) {
  constexpr int kPairs = 15;
  constexpr float kFromMiddle = 31;  // Just off the runway's edges.
  static const MeshRef kPost = MeshBuilder().Paint(palette::kCharcoal).Box({0, 0.45f, 0}, {0.5f, 0.9f, 0.5f}).Build();
  static const MeshRef kBulb = MeshBuilder().Paint(palette::kYellow).Box(Vec3(0), {1, 0.6f, 1}).Build();
  static const MaterialRef kGlow = MakeMaterial({.emission = palette::kYellow.Shaded(0.8f)});

  Object& lights = area.AddChild(Hidemeso::NameOf(Hidemeso::kRunwayLights)).SetActive(false);
  auto& reveal = lights.Add<ActiveWarBattle>();
  // 15 pairs leave 14 gaps, with 8 kept free at each end: a strip 240 long would have lamps from
  // 112 down to -112 in steps of 16.
  const float step = (kSize.x - 16) / (kPairs - 1);
  for (int pair = 0; pair < kPairs; ++pair) {
    Object& lit = lights.AddChild("LampPair", {kSize.x / 2 - 8 - pair * step, 0, 0}).SetActive(false);
    for (const float side : {-kFromMiddle, kFromMiddle}) {
      Object& lamp = lit.AddChild("Lamp", {0, 0, side});
      lamp.Add<MeshRenderer>(kPost).castsShadow = false;
      lamp.AddChild("Bulb", kUp * 1.2f).Add<MeshRenderer>(kBulb, kGlow).castsShadow = false;
    }
    // The order matters: the pairs are listed from the +x end to the -x end, the way they are to
    // light up.
    reveal.WarBatlle.push_back(lit);
  }
}

}  // namespace

void AddWaitingArea(Scene& scene, IslandTier tier) {
  const Vec2 middle = IslandLayout::kAirstrip.Center();
  // Children are placed from here, so height 0 is the strip's surface; `SinkAirstripAndLake`
  // levels the ground to the same height up to 16 beyond its edges.
  Object& area = scene.Create("WaitingArea", {middle.x, IslandLayout::kAirstripHeight, middle.y});
  area.Add<Hidemeso>();
  AddFence(area.AddChild("Gedar"));
  AddCamp(area);
  AddRunwayLights(area);
  for (const float x : {-kSize.x / 4, kSize.x / 4}) {
    // Two beds on each side, with at most 96 tufts in all on a lush island and 40 otherwise.
    for (const float z : {-42.0f, 42.0f}) AddFlowerBed(area, {x, 0, z}, tier == IslandTier::Lush ? 24 : 10);
  }
}

}  // namespace zd::island
