/*
 * Adds two hidden extras to a figure: a chicken with its own legs and wings, and a wing suit with
 * four streaks of air. Their meshes are built on the first call and then shared by all figures. A
 * MeshRenderer draws several meshes, each placed by the object it is paired with, so animation or
 * the WindFlyingLinker only has to move those objects. AddWingSuit needs a figure that already has
 * its "Chest".
 */
#include "content/figure/Disguises.h"

#include "content/figure/Anatomy.h"
#include "content/models/Palette.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "player/presentation/WindFlyingLinker.h"

namespace zd {
namespace {

using namespace palette;

/// Its origin is where the legs meet it.
MeshRef ChickenBody() {
  MeshBuilder mesh;
  mesh.Paint(kChalk).Ellipsoid({0, 0.6f, 0}, {0.85f, 0.8f, 1.1f}).Box({0, 1.55f, 0.6f}, {0.76f, 1.1f, 0.72f});
  // The feathers fan out from a narrow root: for x = 0.35 the tube runs from 0.175 to 0.49.
  for (const float x : {-0.35f, 0.0f, 0.35f})
    mesh.Tube({x / 2, 0.75f, -0.7f}, {x * 1.4f, 1.8f, -1.4f}, 0.34f, 0.06f, 5);
  mesh.Paint(kOrange).Tube({0, 1.62f, 0.9f}, {0, 1.56f, 1.42f}, 0.22f, 0, 4);
  mesh.Paint(kRed).Ellipsoid({0, 1.28f, 1}, {0.12f, 0.22f, 0.12f}, 6, 3);
  for (const float z : {0.35f, 0.6f, 0.85f}) mesh.Ellipsoid({0, 2.2f, z}, {0.1f, 0.28f, 0.17f}, 6, 3);
  for (const float x : {-0.3f, 0.3f}) mesh.Paint(kCharcoal).Box({x, 1.84f, 0.87f}, {0.2f, 0.2f, 0.22f});
  return mesh.Build();
}

MeshRef ChickenLeg() {
  MeshBuilder mesh;
  mesh.Paint(kOrange).Tube({0, 0.1f, 0}, {0, -0.75f, 0}, 0.09f, 0.07f, 5);
  for (const float x : {-0.25f, 0.0f, 0.25f}) mesh.Tube({0, -0.73f, -0.05f}, {x, -0.75f, 0.45f}, 0.08f, 0.04f, 4);
  return mesh.Build();
}

/// A striped web from the side of the chest to the outstretched arm, and the same on the other side.
MeshRef Wings() {
  MeshBuilder mesh;
  for (const float side : {-1.0f, 1.0f}) {
    // A scale of -1 in x mirrors the web. The Pop below ends it, or the second side would be drawn
    // inside the frame of the first.
    mesh.Push(Vec3(0), Vec3(0), {side, 1, 1});
    mesh.Paint(kOrange).Prism(std::array<Vec2, 4>{{{0.6f, 1.25f}, {1.9f, 1}, {1.3f, -0.1f}, {0.6f, -0.9f}}}, -0.05f,
                              0.05f);
    mesh.Paint(kChalk).Prism(std::array<Vec2, 3>{{{1.9f, 1}, {2.35f, 0.9f}, {1.3f, -0.1f}}}, -0.05f, 0.05f).Pop();
  }
  return mesh.Build();
}

// The suit's own axes: z runs across the body, and x towards the feet.
constexpr LocalPose kSuitOnChest{{0, 0.6f, 0}, {0, 90, -90}};

/// For each of the linker's limbs, a streak that trails from a hand or foot when the limb is in its spread pose.
std::array<MeshRef, 4> Slipstreams() {
  // Given in the chest's axes, in the order hand, hand, leg, leg, which must match both kSpread
  // and the loop in AddWingSuit.
  constexpr std::array<Vec3, 4> kSources{
      {{-2.4f, 0.9f, 0}, {2.4f, 0.9f, 0}, {-0.9f, -1.7f, -0.5f}, {0.9f, -1.7f, -0.5f}}};
  constexpr Vec3 kTrail{0, -1.2f, -2.6f};
  std::array<MeshRef, 4> streaks;
  for (std::size_t i = 0; i < streaks.size(); ++i) {
    MeshBuilder mesh;
    // Undoes the placing of suit and limb in advance. Once the limb takes its spread pose, the two
    // cancel out and the streak starts exactly at its source on the chest.
    mesh.Push(glm::inverse(kSuitOnChest.Matrix() * WindFlyingLinker::kSpread[i].Matrix()));
    streaks[i] = mesh.Tube(kSources[i], kSources[i] + kTrail, 0.06f, 0, 4).Build();
  }
  return streaks;
}

}  // namespace

Object& AddChicken(Object& root) {
  constexpr float kLegLength = 0.8f;
  static const MeshRef kBody = ChickenBody(), kLeg = ChickenLeg();
  // The ellipsoid hangs below its origin, from 0.13 to -0.83, so that turning the object flaps the
  // wing from its upper end.
  static const MeshRef kWing =
      MeshBuilder().Paint(kSand).Ellipsoid({0, -0.35f, -0.1f}, {0.16f, 0.48f, 0.7f}, 6, 4).Build();
  // Raised by the length of a leg, so the feet come down to about the height of `root`.
  Object& chicken = root.AddChild("Chicken", {0, kLegLength, 0}).SetActive(false);
  // The Strut clips address "Chicken" and these four children by name, so a name changed here must
  // change there too.
  chicken.Add<MeshRenderer>(kBody).limbs = {{kLeg, chicken.AddChild("ChickenLeftLeg", {-0.32f, 0, 0})},
                                            {kLeg, chicken.AddChild("ChickenRightLeg", {0.32f, 0, 0})},
                                            {kWing, chicken.AddChild("ChickenLeftWing", {-0.8f, 1, 0})},
                                            {kWing, chicken.AddChild("ChickenRightWing", {0.8f, 1, 0})}};
  return chicken;
}

Object& AddWingSuit(Object& root) {
  static const MeshRef kWings = Wings();
  static const std::array kStreaks = Slipstreams();
  static const MaterialRef kAir = MakeMaterial(
      {.color = kWhite.WithAlpha(0.5f), .shading = Material::Shading::Unlit, .blend = Material::Blend::Transparent});

  // Dereferenced without a check, so the body has to be built before the suit is added.
  Object& chest = *root.FindChild("Chest");
  Object& suit = chest.AddChild("WingSuit").SetActive(false);
  kSuitOnChest.ApplyTo(suit);
  // The web is placed by the chest, not by the turned suit, but its renderer sits on the suit and
  // so is switched with it.
  suit.Add<MeshRenderer>().limbs = {{kWings, chest}};

  auto& linker = root.Add<WindFlyingLinker>();
  linker.WindFlyingIbjects = suit;
  // A second renderer, since the streaks need the see-through material. It has no mesh of its own,
  // only limbs.
  auto& streaks = suit.Add<MeshRenderer>(nullptr, kAir).limbs;
  for (Handle<Object>* limb : {&linker.Hand11, &linker.Hand22, &linker.Leg11, &linker.Leg22}) {
    *limb = suit.AddChild("Slipstream");
    // The size before the push is the index, so the four limbs take streaks 0 to 3 in turn.
    streaks.push_back({kStreaks[streaks.size()], *limb});
  }
  return suit;
}

}  // namespace zd
