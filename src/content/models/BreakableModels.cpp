/*
 * Models breakable trees, cars, shelves and tables from simple shapes. Each kind has one function
 * that takes a Look and returns the whole, distant or battered mesh; Model calls it once per look
 * and adds the solid block and the debris settings. ModelOf builds the full table on its first
 * call and then hands out references into it, which stay valid until the program's statics are
 * destroyed.
 */
#include "content/models/BreakableModels.h"

#include "content/models/Palette.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/math/Random.h"

namespace zd {
namespace {

using namespace palette;

enum class Look { Whole, Distant, Battered };

/// The sun's shadows end at about the distance where a tree's distant mesh begins, so that one brings its own.
void AddShade(MeshBuilder& mesh, float radius) {
  constexpr int kSides = 7;
  std::vector<Vec3> rim;
  // The rim lies 0.45 above the ground, so that the shade does not coincide with a flat floor at
  // height 0.
  for (int i = 0; i < kSides; ++i) rim.push_back(Euler(0, 360.0f * i / kSides, 0) * Vec3(0, 0.45f, radius));
  mesh.Paint(kWoodFloor.Shaded(0.78f)).Polygon(rim);
}

MeshRef Broadleaf(Look look, Color leaf, Color bark, Vec3 crown) {
  const bool near = look != Look::Distant;
  // Adding crown.y keeps the underside of the main crown at 8.5 for every species: a crown of 7.5
  // is centred at 16, one of 9 at 17.5.
  const Vec3 centre(0, 8.5f + crown.y, 0);
  MeshBuilder mesh;
  mesh.Paint(bark).Tube({0, -2, 0}, centre, 1.5f, 0.8f, near ? 6 : 3);
  mesh.Paint(leaf).Ellipsoid(centre, crown, 6, 4);
  if (!near) {
    AddShade(mesh, crown.x * 0.9f);
    return mesh.Build();
  }

  for (int i = 0; i < 3; ++i) {
    // The tufts climb as they go round: at 0, 125 and 250 degrees their heights are -0.45, -0.15
    // and 0.15 of crown.y from the centre. The first is the lowest and gets the visible branch.
    const Vec3 tuft = centre + Euler(0, 125.0f * i, 0) * Vec3(crown.x * 0.6f, crown.y * (0.3f * i - 0.45f), 0);
    mesh.Paint(leaf.Shaded(0.92f + 0.08f * i)).Ellipsoid(tuft, Vec3(crown.x * 0.52f), 5, 3);
    if (i == 0) mesh.Paint(bark).Tube({0, 6, 0}, tuft, 0.6f, 0.4f, 4);
  }
  // A pale band round the trunk marks the damage. It must be slightly wider than the tapering
  // trunk, which for a centre at 16 has a radius of about 1.33 at height 2.4, against 1.36 here.
  if (look == Look::Battered) mesh.Paint(kSand).Tube({0, 2.4f, 0}, {0, 3.2f, 0}, 1.36f, 1.33f, 6);
  return mesh.Build();
}

MeshRef Pine(Look look) {
  const bool near = look != Look::Distant;
  MeshBuilder mesh;
  mesh.Paint(kBark).Tube({0, -2, 0}, {0, 9, 0}, 1.4f, 1, near ? 6 : 3);
  if (!near) AddShade(mesh, 7.5f);
  for (int tier = 0; tier < 3; ++tier) {
    // Cones 12 high start 6.2 apart, at 7.5, 13.7 and 19.9, so each overlaps the next by 5.8 and
    // no trunk shows between them.
    const float bottom = 7.5f + 6.2f * tier;
    mesh.Paint(kNeedle.Shaded(1 + 0.09f * tier));
    mesh.Tube({0, bottom, 0}, {0, bottom + 12, 0}, 8.2f - 1.8f * tier, 0, near ? 7 : 5);
  }
  if (look == Look::Battered) mesh.Paint(kSand).Tube({0, 2.4f, 0}, {0, 3.2f, 0}, 1.3f, 1.28f, 6);
  return mesh.Build();
}

MeshRef Car(Look look) {
  constexpr Vec2 kBody[] = {{-6, 0.9f}, {-6, 2.7f}, {-5.5f, 3.1f}, {4.6f, 3}, {6, 2.5f}, {6, 0.9f}};
  constexpr Vec2 kCabin[] = {{-4.6f, 3}, {-3.6f, 4.9f}, {1.2f, 4.9f}, {2.9f, 3}};
  const bool battered = look == Look::Battered;
  MeshBuilder mesh;
  // The car is outlined with its length along x; this turn lays it along z, as its solid block of
  // 5.6 by 4.4 by 12 expects. A battered car also tilts by 3 degrees.
  mesh.Push(Vec3(0), {battered ? 3 : 0, -90, 0});
  mesh.Prism(kBody, -2.7f, 2.7f).Box({-1.2f, 5, 0}, {5.1f, 0.3f, 4.9f});
  if (battered) mesh.Box({4.2f, 3.8f, 0}, {3, 0.15f, 4.6f}, {0, 0, 28});
  if (look != Look::Distant) mesh.Box({-1.2f, 4, 0}, {0.4f, 1.9f, 4.85f});
  // Slot 0 ends here. The bodywork before this line is left white for the material, and whatever
  // follows brings its own paint, so new painted parts belong after it.
  mesh.Slot(1).Paint(battered ? kCharcoal : kGlass).Prism(kCabin, -2.35f, 2.35f);
  for (const float x : {-3.6f, 3.7f}) {
    mesh.Paint(kCharcoal).Tube({x, 1.2f, -2.9f}, {x, 1.2f, 2.9f}, 1.25f, 1.25f, look == Look::Distant ? 5 : 10);
    if (look != Look::Distant) mesh.Paint(kChalk).Tube({x, 1.2f, -2.96f}, {x, 1.2f, 2.96f}, 0.55f, 0.55f, 6);
  }
  if (look == Look::Distant) return mesh.Build();

  mesh.Paint(kSteel).Box({0, 1.15f, 0}, {12.6f, 0.55f, 5.2f});
  for (const float z : {-1.9f, 1.9f}) {
    mesh.Paint(kYellow).Box({6, 2.05f, z}, {0.2f, 0.6f, 0.9f}).Paint(kRed).Box({-6, 2.2f, z}, {0.2f, 0.5f, 0.9f});
  }
  return mesh.Build();
}

MeshRef Shelf(Look look, int boards) {
  constexpr float kGap = 1.7f;
  const float height = boards * kGap;
  MeshBuilder mesh;
  mesh.Paint(kDarkTimber).Box({0, height / 2, -0.9f}, {6, height, 0.2f});
  for (const float x : {-3.0f, 3.0f}) mesh.Box({x, height / 2, 0}, {0.3f, height, 2});
  // The seed is the number of boards, so a shelf of a given size gets the same goods on every run.
  Random random(boards);
  for (int board = 0; board < boards; ++board) {
    const float y = 0.3f + board * kGap;
    // Battered boards tilt by 8 and -8 degrees in turn.
    mesh.Paint(kTimber).Box({0, y, 0}, {5.8f, 0.2f, 1.9f}, {0, 0, look == Look::Battered ? 8 - board % 2 * 16 : 0});
    for (int i = 0; look == Look::Whole && i < 3; ++i) {
      // Goods stand 1.8 apart and are at most 1.4 wide, so they never touch; at most 1.2 high,
      // they also stay under the next board, 1.7 up.
      const Vec3 size{random.Float(0.7f, 1.4f), random.Float(0.6f, 1.2f), 1};
      mesh.Paint(random.Pick(kAccents)).Box({1.8f * (i - 1), y + size.y / 2, 0.1f}, size);
    }
  }
  return mesh.Build();
}

MeshRef Table(Look look) {
  MeshBuilder mesh;
  for (const float x : {-2.3f, 2.3f}) {
    // The top is two halves that meet at x = 0. When battered they turn by -11.5 and 11.5 degrees,
    // so the table sags along its middle.
    mesh.Paint(kTimber).Box({x * 0.6f, 2.3f, 0}, {2.8f, 0.35f, 3.6f}, {0, 0, look == Look::Battered ? x * 5 : 0});
    for (const float z : {-1.4f, 1.4f}) mesh.Paint(kDarkTimber).Box({x, 1.1f, z}, {0.4f, 2.2f, 0.4f});
  }
  if (look == Look::Whole) {
    mesh.Paint(kChalk).Box({0, 2.48f, 0}, {2, 0.06f, 3.66f});
    mesh.Paint(kTeal).Tube({0, 2.5f, 0}, {0, 3.4f, 0}, 0.4f, 0.25f, 6);
  }
  return mesh.Build();
}

template <class Build>
BreakableModel Model(Build build, Block solid, Color debris, float debrisHeight) {
  return {build(Look::Whole), build(Look::Distant), build(Look::Battered), solid, debris, debrisHeight};
}

// Only the trunk is solid, from -2 to 16; the crown has no block.
constexpr Block kTrunk{{0, 7, 0}, {2.2f, 18, 2.2f}};

BreakableModel BroadleafModel(Color leaf, Color bark, Vec3 crown) {
  return Model([&](Look look) { return Broadleaf(look, leaf, bark, crown); }, kTrunk, leaf, 12);
}

}  // namespace

const BreakableModel& ModelOf(BreakableKind kind) {
  // Indexed by the value of BreakableKind, so the entries must keep the order of that enum.
  static const BreakableModel kModels[] = {
      BroadleafModel(kLeaf, kBark, {9.5f, 7.5f, 9.5f}),
      BroadleafModel(kLightLeaf, kChalk.Shaded(0.9f), {6.5f, 9, 6.5f}),
      BroadleafModel(kAutumnLeaf, kBark, {8, 7, 8}),
      Model(Pine, kTrunk, kNeedle, 12),
      Model(Car, {{0, 2.2f, 0}, {5.6f, 4.4f, 12}}, kSteel, 3),
      Model([](Look look) { return Shelf(look, 4); }, {{0, 3.4f, 0}, {6.3f, 6.8f, 2}}, kTimber, 3),
      Model([](Look look) { return Shelf(look, 2); }, {{0, 1.7f, 0}, {6.3f, 3.4f, 2}}, kTimber, 2),
      Model(Table, {{0, 1.25f, 0}, {5.6f, 2.5f, 3.6f}}, kTimber, 2),
  };
  return kModels[static_cast<int>(kind)];
}

}  // namespace zd
