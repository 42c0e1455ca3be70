/*
 * Colours the island's land and water and grows plants, all worked out from the shared
 * IslandLayout and a position. GroundColor first looks up the use of the cell: a field gets its
 * crop's colour at once, while other land is a blend of grass, wood floor and sand. GrowFoliage
 * reads the same uses to choose between crops, grass and flowers, and takes the tint of meadow
 * grass from GroundColor so that blades match the soil under them.
 */
#include "content/island/Ground.h"

#include "content/island/Relief.h"
#include "content/models/Palette.h"
#include "platform/geometry/MeshBuilder.h"

namespace zd {
namespace {

using namespace palette;
using Use = IslandLayout::Use;

constexpr float kSandLine = IslandLayout::kSeaLevel + 3.6f;
constexpr int kTuftsInAPatch = 34;
constexpr int kCropTuftsInAPatch = 110;

// Empty for Meadow and Built. GroundColor then blends a colour of its own, and GrowFoliage must
// rule both out before it dereferences the result.
std::optional<Color> FieldColor(Use use) {
  switch (use) {
    case Use::Wheat: return kWheat;
    case Use::Crop: return kCrop;
    case Use::Lavender: return kLavender;
    case Use::Ploughed: return kSoil;
    default: return std::nullopt;
  }
}

/// Blades that lean away from the root. Each has a face on both sides.
void AddTuft(MeshBuilder& mesh, Vec3 root, Color color, float height, Random& random) {
  const float turn = random.Float(0, 360);
  for (int blade = 0; blade < 3; ++blade) {
    const Quat facing = Euler(0, turn + blade * 120, 0);
    // The foot is 0.1 below the root, so that a blade does not hover where the ground slopes.
    const Vec3 foot = root + facing * Vec3(0, -0.1f, 0.15f), side = facing * kRight * 0.2f;
    const Vec3 tip = root + facing * Vec3(0, 1, 0.45f) * height * random.Float(0.7f, 1);
    mesh.Paint(color.Shaded(random.Float(0.9f, 1.14f)));
    mesh.Triangle(foot - side, tip, foot + side).Triangle(foot + side, tip, foot - side);
  }
}

}  // namespace

Color GroundColor(Vec3 point, Vec3 normal) {
  const IslandLayout& layout = IslandLayout::Get();
  const Vec2 at = OnMap(point);
  const float facet = 1 + 0.022f * Noise(at, 4);
  if (const std::optional<Color> field = FieldColor(layout.UseAt(at))) {
    const bool furrow = static_cast<int>(at.x / layout.heights->spacing) % 2;
    return field->Shaded(furrow ? 0.92f : 1);
  }

  Color color = Lerp(kGrass, kDryGrass, 0.25f + 0.55f * Noise(at, 210) + 0.2f * Noise(at, 60) + point.y / 130);
  for (const IslandLayout::Wood& wood : layout.woods) {
    // Relies on Lerp keeping its factor within 0 to 1. With a radius of 50, the wood floor begins
    // 85 from the centre and is full at 25.
    color = Lerp(color, kWoodFloor, (wood.radius + 35 - glm::distance(at, wood.center)) / 60);
  }
  color = Lerp(color, kWoodFloor, (0.985f - normal.y) * 9);
  // Sand comes last so that a beach covers wood floor and slopes alike: none above a height of
  // -15.9, nothing but sand below -18.9.
  return Lerp(color, kSand, (kSandLine - point.y) / 3 + 0.5f).Shaded(facet);
}

Color SeaColor(Vec2 point) {
  const float depth = IslandLayout::kSeaLevel - NaturalHeight(point);
  return Lerp(Lerp(kFoam, kShallows, depth / 1.4f), kDeepSea, (depth - 2) / 13);
}

MeshRef GrowFoliage(const Rect& area, float density) {
  const IslandLayout& layout = IslandLayout::Get();
  // Seeded by place, so an area grows the same plants each time it is asked for.
  Random random(layout.CellAt(area.min));
  MeshBuilder mesh;
  // At a density of 0.5 there are 55 tries. The first 17 may grow on a meadow, the rest only in
  // fields, which makes crops denser than grass.
  for (int i = 0; i < kCropTuftsInAPatch * density; ++i) {
    const Vec3 root = layout.OnGround({random.Float(area.min.x, area.max.x), random.Float(area.min.y, area.max.y)});
    const Use use = layout.UseAt(OnMap(root));
    if (use == Use::Built || use == Use::Ploughed || root.y < kSandLine + 0.5f) continue;
    if (use != Use::Meadow) {
      AddTuft(mesh, root, FieldColor(use)->Shaded(0.9f), 2.4f, random);
    } else if (i < kTuftsInAPatch * density && random.Chance(0.12f)) {
      AddFlowers(mesh, root, random);
    } else if (i < kTuftsInAPatch * density) {
      AddTuft(mesh, root, GroundColor(root, kUp).Shaded(0.9f), 1.2f, random);
    }
  }
  // Lit as the ground is, so that the blades blend into it from every side.
  auto plants = std::make_shared<Mesh>(*mesh.Build());
  for (Vertex& vertex : plants->vertices) vertex.normal = kUp;
  return plants;
}

void AddFlowers(MeshBuilder& mesh, Vec3 root, Random& random) {
  constexpr Color kPetals[] = {kChalk, kYellow, kPink};
  AddTuft(mesh, root, kGrass, 1.1f, random);
  mesh.Paint(random.Pick(kPetals).Shaded(1.1f));
  for (const Vec3 offset : {Vec3(0.35f, 1, 0), Vec3(-0.3f, 0.8f, 0.3f)}) {
    mesh.Ellipsoid(root + offset, {0.26f, 0.18f, 0.26f}, 4, 2);
  }
}

}  // namespace zd
