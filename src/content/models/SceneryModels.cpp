/*
 * Builds the island's scenery from simple solids, one function to a kind, and hands the results
 * out through ModelOf. A model pairs a detailed mesh with at most one plain block as its solid
 * part, and that block is often narrower or lower than what is drawn. Feet are often sunk below
 * height 0. Where one colour lies on another, its piece is made slightly larger so that the faces
 * do not coincide.
 */
#include "content/models/SceneryModels.h"

#include "content/models/Palette.h"
#include "platform/geometry/MeshBuilder.h"

namespace zd {
namespace {

using namespace palette;

// A square block standing on the ground: Upright(2.2, 3.2) is centred at height 1.6 and spans 0 to
// 3.2.
Block Upright(float width, float height) { return {{0, height / 2, 0}, {width, height, width}}; }

// A top radius of 0 closes the drum to a point, which is how the pointed roofs are made.
void AddDrum(MeshBuilder& mesh, Color color, float bottom, float top, float lowRadius, float highRadius) {
  mesh.Paint(color).Tube({0, bottom, 0}, {0, top, 0}, lowRadius, highRadius);
}

SceneryModel Bush(bool flowering) {
  MeshBuilder mesh;
  mesh.Paint(kLeaf.Shaded(0.88f)).Ellipsoid({0, 1.2f, 0}, {3.2f, 2.7f, 3}, 6, 3);
  mesh.Paint(flowering ? kPink : kLeaf.Shaded(1.05f)).Ellipsoid({2.2f, 0.8f, 1}, {2.2f, 1.9f, 2.2f}, 5, 3);
  // No block is given, so a bush has no solid part.
  return {mesh.Build()};
}

SceneryModel Rock() {
  MeshBuilder mesh;
  // The Pop matters: without it the small stone would be placed relative to the tilted large one.
  mesh.Push({0, 1.4f, 0}, {12, 0, 14}).Paint(kStone).Ellipsoid(Vec3(0), {4.6f, 4, 3.9f}, 5, 3).Pop();
  mesh.Push({3.6f, 0.2f, 2}, {-20, 40, 0}).Paint(kStone.Shaded(0.9f)).Ellipsoid(Vec3(0), Vec3(1.8f), 4, 3);
  return {mesh.Build(), Block{{0, 1.5f, 0}, {6, 6, 5}}};
}

SceneryModel HayBale() {
  MeshBuilder mesh;
  // The axis is at 2.1 and the radius is 2.5, so the bale sinks 0.4 into the ground instead of
  // touching it along a line.
  mesh.Paint(kWheat.Shaded(1.06f)).Tube({-2.2f, 2.1f, 0}, {2.2f, 2.1f, 0}, 2.5f, 2.5f, 10);
  mesh.Paint(kWheat.Shaded(0.86f)).Tube({-2.3f, 2.1f, 0}, {2.3f, 2.1f, 0}, 1.4f, 1.4f, 6);
  return {mesh.Build(), Upright(4.4f, 4.4f)};
}

SceneryModel Crate() {
  MeshBuilder mesh;
  mesh.Paint(kTimber).Box({0, 1.75f, 0}, {3.4f, 3.5f, 3.4f}).Paint(kDarkTimber);
  for (const float y : {0.25f, 3.2f}) mesh.Box({0, y, 0}, {3.6f, 0.5f, 3.6f});
  // Each box passes right through the crate and comes out 0.075 beyond two opposite faces, so two
  // boxes make four braces.
  mesh.Box({0, 1.75f, 0}, {3.7f, 0.45f, 3.55f}, {0, 0, 42}).Box({0, 1.75f, 0}, {3.55f, 0.45f, 3.7f}, {42, 0, 0});
  return {mesh.Build(), Upright(3.5f, 3.5f)};
}

SceneryModel Barrel() {
  MeshBuilder mesh;
  AddDrum(mesh, kBlue, 0, 3.2f, 1.25f, 1.25f);
  AddDrum(mesh, kChalk, 1.3f, 1.9f, 1.3f, 1.3f);
  return {mesh.Build(), Upright(2.2f, 3.2f)};
}

SceneryModel StreetLamp() {
  MeshBuilder mesh;
  mesh.Paint(kCharcoal).Tube(Vec3(0), {0, 11, 0}, 0.35f, 0.2f, 4).Tube({0, 12.4f, 0}, {0, 13.3f, 0}, 1.2f, 0, 4);
  mesh.Paint(kYellow.Shaded(1.2f)).Tube({0, 11, 0}, {0, 12.4f, 0}, 0.55f, 0.9f, 4);
  // Only the post is solid; the wider lamp head is not.
  return {mesh.Build(), Upright(0.6f, 12)};
}

SceneryModel PicketFence() {
  MeshBuilder mesh;
  mesh.Paint(kChalk);
  for (const float y : {0.8f, 1.7f}) mesh.Box({0, y, 0}, {10, 0.3f, 0.15f});
  // Pickets stand at -4, -2, 0, 2 and 4. Sections placed every 10 units keep the spacing, since
  // the next one starts at 6.
  for (int i = -2; i <= 2; ++i) mesh.Box({i * 2.0f, 1.1f, 0}, {0.55f, 2.4f, 0.3f});
  return {mesh.Build(), Block{{0, 1, 0}, {10, 2, 0.5f}}};
}

SceneryModel Well() {
  constexpr Vec2 kRoof[] = {{-4, 7}, {0, 9.6f}, {4, 7}};
  MeshBuilder mesh;
  AddDrum(mesh, kStone, 0, 2.4f, 3.2f, 3);
  // The water tops out 0.05 above the stone drum, so no hollow has to be modelled.
  AddDrum(mesh, kDeepSea, 2, 2.45f, 2.2f, 2.2f);
  mesh.Paint(kDarkTimber).Box({0, 4.5f, -2.5f}, {0.5f, 5, 0.5f}).Box({0, 4.5f, 2.5f}, {0.5f, 5, 0.5f});
  mesh.Box({0, 5.5f, 0}, {0.6f, 0.6f, 5}).Paint(kRed).Prism(kRoof, -3.4f, 3.4f);
  return {mesh.Build(), Upright(5.4f, 2.4f)};
}

SceneryModel WaterTower() {
  MeshBuilder mesh;
  AddDrum(mesh, kSteel, -1, 30, 2.6f, 1.7f);
  AddDrum(mesh, kChalk, 27, 31, 1.8f, 8);
  AddDrum(mesh, kTeal, 31, 39, 8, 8);
  AddDrum(mesh, kChalk, 34, 36, 8.1f, 8.1f);
  AddDrum(mesh, kRed, 39, 43.5f, 8.8f, 0);
  // Covers the shaft up to 30 and leaves the overhanging tank without a solid part.
  return {mesh.Build(), Upright(4, 30)};
}

SceneryModel Windmill() {
  MeshBuilder mesh;
  AddDrum(mesh, kStone, -3, 3, 9.4f, 9);
  AddDrum(mesh, kChalk, 3, 30, 8.6f, 5.5f);
  AddDrum(mesh, kRed, 30, 38, 6.8f, 0);
  mesh.Paint(kGlass).Box({0, 15, 6.5f}, {2, 3, 0.8f}).Paint(kDarkTimber).Tube({0, 29, 0}, {0, 29, 9.4f}, 1, 1, 6);
  for (int sail = 0; sail < 4; ++sail) {
    // Puts the origin at the hub, so a sail is drawn straight up and the roll places it at 25,
    // 115, 205 or 295 degrees. The lowest spar ends about 11 above the ground.
    mesh.Push({0, 29, 8.6f}, {0, 0, 25 + 90.0f * sail});
    mesh.Paint(kDarkTimber).Box({0, 10, 0}, {0.7f, 20, 0.6f}).Paint(kSand).Box({2.4f, 12, 0}, {4.2f, 15, 0.25f}).Pop();
  }
  return {mesh.Build(), Upright(14, 32)};
}

SceneryModel Lighthouse() {
  MeshBuilder mesh;
  for (int band = 0; band < 5; ++band) {
    // Each band starts where the last one ended, in height and radius: band 0 runs from -5 to 6
    // and narrows from 8 to 7.3, and band 4 ends at 50, where the gallery begins.
    AddDrum(mesh, band % 2 ? kRed : kChalk, band * 11 - 5, band * 11 + 6, 8 - band * 0.7f, 7.3f - band * 0.7f);
  }
  AddDrum(mesh, kCharcoal, 50, 51, 6.4f, 6.4f);
  AddDrum(mesh, kYellow, 51, 56, 3.4f, 3.4f);
  AddDrum(mesh, kRed, 56, 60, 4.8f, 0);
  return {mesh.Build(), Upright(12, 50)};
}

SceneryModel Tent() {
  constexpr Vec2 kCanvas[] = {{-7, 0}, {-6, 4.5f}, {0, 9}, {6, 4.5f}, {7, 0}};
  constexpr Vec2 kFlap[] = {{-2.6f, 0}, {0, 6.5f}, {2.6f, 0}};
  MeshBuilder mesh;
  for (int stripe = 0; stripe < 5; ++stripe) {
    // Five stripes of 3 cover z from -7.5 to 7.5. The flap below ends at 7.6, just proud of the
    // front.
    mesh.Paint(stripe % 2 ? kChalk : kOrange).Prism(kCanvas, stripe * 3 - 7.5f, stripe * 3 - 4.5f);
  }
  mesh.Paint(kCharcoal).Prism(kFlap, 7, 7.6f);
  return {mesh.Build(), Block{{0, 3.5f, 0}, {12, 7, 15}}};
}

SceneryModel Windsock() {
  MeshBuilder mesh;
  // The pitch of 12 degrees makes the sock droop away from the mast.
  mesh.Paint(kChalk).Tube(Vec3(0), {0, 17, 0}, 0.35f, 0.25f, 5).Push({0, 16, 0}, {12, 0, 0});
  for (int band = 0; band < 4; ++band) {
    mesh.Paint(band % 2 ? kChalk : kRed);
    // A band ends with the radius that the next one starts with: 1.3 to 1.1, then 1.1 to 0.9.
    mesh.Tube(kForward * (band * 2.0f), kForward * (band * 2.0f + 2), 1.3f - band * 0.2f, 1.1f - band * 0.2f, 6);
  }
  return {mesh.Build(), Upright(0.6f, 17)};
}

}  // namespace

const SceneryModel& ModelOf(SceneryKind kind) {
  // The order must match SceneryKind, because the kind is used as the index without a check. All
  // models are built on the first call and kept.
  static const SceneryModel kModels[] = {Bush(false), Bush(true),   Rock(),        HayBale(), Crate(),
                                         Barrel(),    StreetLamp(), PicketFence(), Well(),    WaterTower(),
                                         Windmill(),  Lighthouse(), Tent(),        Windsock()};
  return kModels[static_cast<int>(kind)];
}

}  // namespace zd
