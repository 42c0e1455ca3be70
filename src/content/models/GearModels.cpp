/*
 * Builds the meshes of bags, helmets, a glider, a hook with wheels, a bottle and a muzzle flash
 * from boxes, tubes and triangles. Each accessor keeps its result in a static, so a mesh is built
 * on first use and shared from then on. Bags and helmets come as three meshes, where the position
 * in the returned span is the level, from 0 to 2.
 */
#include "content/models/GearModels.h"

#include "content/models/Palette.h"
#include "platform/geometry/MeshBuilder.h"

namespace zd {
namespace {

using namespace palette;

constexpr std::array kLevelColors{Rgb(0x86b04c), Rgb(0x3f86d6), Rgb(0x3b3f4c)};

MeshRef Bag(int level) {
  const Color cloth = kLevelColors[level], trim = level == 2 ? kYellow : kTimber;
  // All three sides grow with the level, from 0.9 by 0.9 by 0.42 at level 0 to 1.16 by 1.24 by
  // 0.56 at level 2.
  const Vec3 size{0.9f + 0.13f * level, 0.9f + 0.17f * level, 0.42f + 0.07f * level};
  MeshBuilder mesh;
  // Half the depth is taken off so that the face towards the wearer stays at z = -0.4 for every
  // level and a deeper bag grows backwards only. Later parts are placed from the bag's centre.
  mesh.Push({0, 0.75f, -0.4f - size.z / 2}).Paint(cloth).Box(Vec3(0), size);
  mesh.Paint(cloth.Shaded(1.25f)).Box({0, size.y * 0.36f, 0}, {size.x + 0.06f, size.y * 0.34f, size.z + 0.08f});
  mesh.Box({0, -size.y * 0.22f, -size.z / 2}, {size.x * 0.6f, size.y * 0.36f, 0.2f});
  for (const float side : {-1.0f, 1.0f}) {
    mesh.Paint(trim).Box({side * 0.25f, size.y * 0.24f, -size.z / 2}, {0.11f, 0.36f, 0.13f});
    if (level > 0) mesh.Paint(cloth.Shaded(0.8f)).Box({side * size.x / 2, -0.2f, 0}, {0.3f, 0.5f, 0.36f});
  }
  if (level == 2) mesh.Paint(kRed).Tube({-0.68f, -0.8f, 0}, {0.68f, -0.8f, 0}, 0.22f, 0.22f);
  return mesh.Build();
}

MeshRef Helmet(int level) {
  const Color shell = kLevelColors[level];
  MeshBuilder mesh;
  mesh.Paint(shell).Box({0, 1.13f, 0}, {1.5f, 0.42f, 1.42f});
  mesh.Tube({0, 1.34f, 0}, {0, 1.6f, 0}, 0.74f, 0.45f);
  mesh.Paint(shell.Shaded(0.75f)).Box({0, 0.94f, 0.06f}, {1.58f, 0.1f, 1.62f});
  // Each level keeps the parts of the one below and returns early: level 0 is shell and brim,
  // level 1 adds the back and a stripe, level 2 has cheek pieces and a yellow bar instead of the
  // stripe.
  if (level == 0) return mesh.Build();
  mesh.Paint(shell).Box({0, 0.62f, -0.3f}, {1.5f, 0.6f, 0.82f});
  if (level == 1) return mesh.Paint(kChalk).Box({0, 1.3f, 0}, {0.26f, 0.63f, 1.45f}).Build();
  mesh.Paint(kSteel).Box({0, 0.68f, 0.45f}, {1.54f, 0.52f, 0.62f});
  return mesh.Paint(kYellow).Box({0, 0.7f, 0.76f}, {1.1f, 0.16f, 0.04f}).Build();
}

MeshRef Glider() {
  constexpr int kStripes = 4;
  constexpr Vec3 kNose{0, 1.9f, 3.2f}, kTail{0, 2.3f, -1.6f}, kTip{5.6f, 1.3f, -2.2f};
  MeshBuilder mesh;
  for (const float side : {-1.0f, 1.0f}) {
    // Mirrors x for the left wing, so both are described once, with the tip at positive x.
    mesh.Push(Vec3(0), Vec3(0), {side, 1, 1});
    for (int i = 0; i < kStripes; ++i) {
      const auto edge = [&](int stripe) {
        const float out = static_cast<float>(stripe) / kStripes;
        // The extra term is 0 at the tail and at the tip, so the edge still meets both, and
        // largest halfway, where it lifts the edge by 1.6 * 0.25 = 0.4.
        return Lerp(kTail, kTip, out) + Vec3(0, 1.6f, 1.6f) * out * (1 - out);
      };
      // Needs a colour for each of the kStripes stripes.
      mesh.Paint(std::array{kRed, kChalk, kOrange, kYellow}[i]);
      // Drawn twice with opposite winding, so that the cloth is visible from above and below.
      mesh.Triangle(kNose, edge(i), edge(i + 1)).Triangle(kNose, edge(i + 1), edge(i));
    }
    mesh.Paint(kCharcoal).Tube(kNose, kTip, 0.08f, 0.05f, 5).Tube({1.25f, 0, 0}, {0, 2, 0.5f}, 0.05f, 0.05f, 5).Pop();
  }
  // The crossbar and the keel lie across or on the middle, so they are added once, outside the
  // mirrored part.
  return mesh.Tube({-1.25f, 0, 0}, {1.25f, 0, 0}, 0.07f, 0.07f, 5).Tube(kNose, kTail, 0.07f, 0.07f, 5).Build();
}

}  // namespace

std::span<const MeshRef> BagMeshes() {
  // The returned span only views this array, which is static so that the view stays valid after
  // the call.
  static const std::array kBags{Bag(0), Bag(1), Bag(2)};
  return kBags;
}

std::span<const MeshRef> HelmetMeshes() {
  static const std::array kHelmets{Helmet(0), Helmet(1), Helmet(2)};
  return kHelmets;
}

const MeshRef& GliderMesh() {
  static const MeshRef kGlider = Glider();
  return kGlider;
}

const MeshRef& ZipHookMesh() {
  static const MeshRef kHook = [] {
    MeshBuilder mesh;
    mesh.Paint(kCharcoal).Tube({-1.15f, 0, 0}, {1.15f, 0, 0}, 0.07f, 0.07f, 5);
    // The two struts lean in from the bar and meet at height 1.2, just inside the yellow block,
    // whose underside is at 1.19.
    for (const float side : {-1.0f, 1.0f}) mesh.Tube({side * 0.7f, 0, 0}, {0, 1.2f, 0}, 0.05f, 0.05f, 5);
    mesh.Paint(kYellow).Box({0, 1.35f, 0}, {0.26f, 0.32f, 1});
    for (const float z : {-0.32f, 0.32f}) mesh.Paint(kSteel).Tube({-0.08f, 1.6f, z}, {0.08f, 1.6f, z}, 0.24f, 0.24f);
    return mesh.Build();
  }();
  return kHook;
}

const MeshRef& BottleMesh() {
  static const MeshRef kBottle = MeshBuilder()
                                     .Paint(kLeaf)
                                     .Tube({0.1f, -0.2f, -0.5f}, {0.1f, -0.2f, 0.35f}, 0.22f, 0.22f)
                                     .Paint(kChalk)
                                     .Tube({0.1f, -0.2f, 0.35f}, {0.1f, -0.2f, 0.7f}, 0.2f, 0.08f)
                                     .Build();
  return kBottle;
}

const MeshRef& MuzzleFlashMesh() {
  static const MeshRef kFlash = [] {
    constexpr int kPetals = 5;
    MeshBuilder mesh;
    mesh.Paint(Rgb(0xfff3b0))
        .Tube(Vec3(0), {0, 0, 0.3f}, 0.05f, 0.22f, 5)
        .Tube({0, 0, 0.3f}, {0, 0, 1.3f}, 0.22f, 0, 5);
    for (int i = 0; i < kPetals; ++i) {
      mesh.Paint(Rgb(0xffa92e))
          .Tube({0, 0, 0.1f}, Euler(0, 0, 360.0f * i / kPetals) * Vec3(0, 0.65f, 0.5f), 0.14f, 0, 4);
    }
    return mesh.Build();
  }();
  return kFlash;
}

}  // namespace zd
