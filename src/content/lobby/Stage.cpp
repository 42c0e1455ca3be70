// The lobby's hilltop: a wooden stage, a camp, and the view over a bay.

#include "common/Tags.h"
#include "content/figure/Character.h"
#include "content/lobby/Lobby.h"
#include "content/models/BuildingModels.h"
#include "content/models/Palette.h"
#include "content/models/SceneryModels.h"
#include "lobby/LobbyViews.h"
#include "platform/audio/AudioListener.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace zd::lobby {
namespace {

/// Where a player alone stands. The scenery is laid out from here.
constexpr Vec3 kOrigin{1008.5f, 995.9f, 1025.8f};
/// Degrees down from level. Little enough that a tall hat on the home screen stays clear of the title above it.
constexpr float kCameraPitch = 0.8f;
/// The stage's own coordinates are this much coarser than the world's.
constexpr float kStageScale = 2.2f;
// Heights in the scenery's own space, where y = 0 is the top of the deck: the lawn lies 0.45 below
// it and the sea's surface 15.
constexpr float kLawn = -0.45f, kValley = -13, kSea = -15;

template <class Kind>
struct Placed {
  Kind kind;
  Vec3 position;
  float yaw = 0;
  float scale = 1;
};

// The third crate sits 2.1 above the lawn, between the other two, to rest on them. Its 1.65 is
// written by hand, so rescaling the lower crates means changing it too.
constexpr Placed<SceneryKind> kProps[] = {
    {SceneryKind::Crate, {-9.6f, kLawn, 10.5f}, 20, 0.6f},  {SceneryKind::Crate, {-11.9f, kLawn, 10}, -8, 0.6f},
    {SceneryKind::Crate, {-10.7f, 1.65f, 10.3f}, 40, 0.5f}, {SceneryKind::Barrel, {9.2f, kLawn, 10}, 0, 0.65f},
    {SceneryKind::Barrel, {11.1f, kLawn, 11}, 30, 0.65f},   {SceneryKind::FloweringBush, {-6, kLawn, 15}, 0, 0.45f},
    {SceneryKind::Bush, {6.5f, kLawn, 16}, 70, 0.45f},      {SceneryKind::FloweringBush, {15, kLawn, 13}, 0, 0.6f},
    {SceneryKind::Rock, {-15, kLawn, 15}, 0, 0.3f},         {SceneryKind::Tent, {-25, kLawn, 17}, 150, 0.45f},
    {SceneryKind::Windmill, {-66, kValley, 190}, 160},      {SceneryKind::Lighthouse, {88, kValley, 250}},
    {SceneryKind::WaterTower, {-128, kValley, 230}},
};

// A tree has to stand on the flat top of a mesa. The birch is 18.4 from the centre of the one at
// (-24, 3), inside its radius of 21.
constexpr Placed<BreakableKind> kTrees[] = {
    {BreakableKind::Oak, {-18.5f, kLawn, 19}, 0, 0.75f},
    {BreakableKind::Maple, {19.5f, kLawn, 18}, 40, 0.7f},
    {BreakableKind::Pine, {25, kLawn, 24}, 0, 0.8f},
    {BreakableKind::Birch, {-33, kLawn, 19}, 0, 0.7f},
};

constexpr Placed<BuildingKind> kHouses[] = {{BuildingKind::Cottage, {-38, kValley, 215}, 200, 0.7f},
                                            {BuildingKind::Shop, {-92, kValley, 200}, 165, 0.7f},
                                            {BuildingKind::Cottage, {112, kValley, 255}, 190, 0.7f}};

template <class Kind>
void Append(MeshBuilder& mesh, const Placed<Kind>& placed, const MeshRef& model) {
  mesh.Push(placed.position, {0, placed.yaw, 0}, Vec3(placed.scale)).Append(*model).Pop();
}

/// A flat-topped piece of land.
void AddMesa(MeshBuilder& mesh, Vec3 top, float radius, float height, Color color) {
  // The foot is wider by 1.5 times the height, which slopes the sides: radius 21 and height 14
  // give a foot of 42.
  mesh.Paint(color).Tube(top - kUp * height, top, radius + height * 1.5f, radius, 14);
}

void AddDeck(MeshBuilder& mesh) {
  constexpr Vec3 kCenter{0, 0, 3};
  constexpr float kRadius = 6.4f, kPlank = 0.8f;
  // The base ends 0.16 below the surface, within the planks, which reach from -0.2 to 0. Its dark
  // top shows through the gaps between them.
  mesh.Paint(palette::kDarkTimber)
      .Tube(kCenter + kUp * kLawn, kCenter - kUp * 0.16f, kRadius + 0.5f, kRadius + 0.45f, 28);
  int plank = 0;
  // Sixteen planks, from x = -6 to 6, each as long as the circle is wide at its middle line: 4.45
  // at the edge, 12.8 beside the centre. Starting half a plank in keeps the square root's argument
  // positive.
  for (float x = -kRadius + kPlank / 2; x < kRadius; x += kPlank, ++plank) {
    // The shade runs 0.92, 1.02, 0.97 and over again, so neighbouring planks differ.
    mesh.Paint(palette::kTimber.Shaded(0.92f + 0.05f * (plank * 2 % 3)));
    mesh.Box(kCenter + Vec3(x, -0.1f, 0), {kPlank - 0.05f, 0.2f, 2 * std::sqrt(kRadius * kRadius - x * x)});
  }
}

void AddBunting(MeshBuilder& mesh) {
  constexpr float kHalfSpan = 13, kHeight = 9, kDepth = 13;
  constexpr int kFlags = 20;
  // The point on the string after that many flags, sagging from 9 at the posts to 7.4 at flag 10.
  // It takes fractions, for the tip between two corners.
  const auto string = [](float flag) {
    return Vec3(kHalfSpan * (2 * flag / kFlags - 1), kHeight - 1.6f * std::sin(kPi * flag / kFlags), kDepth);
  };
  for (const float x : {-kHalfSpan, kHalfSpan}) {
    mesh.Paint(palette::kChalk).Tube({x, kLawn, kDepth}, {x, kHeight + 0.4f, kDepth}, 0.18f, 0.14f);
  }
  for (int flag = 0; flag < kFlags; ++flag) {
    mesh.Paint(palette::kAccents[flag % palette::kAccents.size()].Shaded(1.1f));
    mesh.Triangle(string(flag), string(flag + 1), string(flag + 0.5f) - kUp * 1.2f);
  }
}

MeshRef BuildHilltop() {
  MeshBuilder mesh;
  AddMesa(mesh, {0, kLawn, 0}, 21, 14, palette::kGrass);
  // The side mesas overlap the first one. Being 0.02 lower keeps their tops out of its plane,
  // where the two would flicker.
  AddMesa(mesh, {-24, kLawn - 0.02f, 3}, 21, 14, palette::kGrass);
  AddMesa(mesh, {24, kLawn - 0.02f, 16}, 12, 14, palette::kGrass);
  AddDeck(mesh);
  AddBunting(mesh);
  for (const auto& prop : kProps) Append(mesh, prop, ModelOf(prop.kind).mesh);
  for (const auto& tree : kTrees) Append(mesh, tree, ModelOf(tree.kind).whole);
  return mesh.Build();
}

MeshRef BuildBay() {
  MeshBuilder mesh;
  // The fixed seed gives the same bay on each run; one draw more or less changes what comes after
  // it.
  Random random(3);
  for (const Vec3 shore : {Vec3(-125, 105, 235), Vec3(135, 62, 275)}) {  // x, radius, z
    // The sand reaches down to -17, under the sea's surface. Its top is 9 wider than the grass and
    // the foot of the grass 1.5 wider, which leaves a beach of 7.5.
    AddMesa(mesh, {shore.x, kValley - 1, shore.z}, shore.y + 9, 3, palette::kSand);
    AddMesa(mesh, {shore.x, kValley, shore.z}, shore.y, 1, palette::kDryGrass);
    for (int i = 0; i < shore.y / 3; ++i) {
      // Up to 100 degrees either way from straight ahead keeps the side facing the stage mostly
      // open, and 0.9 of the radius keeps the trees on the grass.
      const Vec3 place = Vec3(shore.x, kValley, shore.z) +
                         Euler(0, random.Float(-100, 100), 0) * kForward * shore.y * random.Float(0.2f, 0.9f);
      const auto kind = static_cast<BreakableKind>(random.Int(0, static_cast<int>(BreakableKind::Pine)));
      Append(mesh, Placed<BreakableKind>{kind, place, random.Float(0, 360), 0.8f}, ModelOf(kind).distant);
    }
  }
  for (float x = -620; x < 620; x += 85) {
    const Vec3 foot(x, kSea, random.Float(560, 680));
    // The hills rise towards the sides: at most 42 high at x = -25, but up to about 209 at x =
    // -620.
    const float height = random.Float(0.6f, 1) * (35 + std::abs(x) * 0.28f);
    mesh.Paint(palette::kNeedle.Shaded(random.Float(0.95f, 1.25f)))
        .Tube(foot, foot + kUp * height, 70 + height * 0.6f, 0, 6);
  }
  return mesh.Build();
}

void AddHouses(Object& scenery) {
  static const std::vector<MaterialRef> kPaint{nullptr, MakeMaterial({palette::kChalk}), MakeMaterial({palette::kRed})};
  for (const auto& house : kHouses) {
    Object& object = scenery.AddChild("House", house.position, Euler(0, house.yaw, 0));
    object.SetLocalScale(Vec3(house.scale)).Add<MeshRenderer>(ModelOf(house.kind).whole, kPaint);
  }
}

}  // namespace

Object& AddScenery(Scene& scene) {
  // Built on the first call and shared by later ones; the scenery object carries them to
  // `kOrigin`.
  static const MeshRef kHilltop = BuildHilltop(), kBay = BuildBay();
  static const MeshRef kWater = MeshBuilder().Paint(Rgb(0x35a9d6)).Box({0, kSea - 1, 500}, {2400, 2, 1400}).Build();
  Object& scenery = scene.Create("Scenery", kOrigin);
  scenery.Add<MeshRenderer>(kHilltop);
  for (const MeshRef& distant : {kBay, kWater}) scenery.Add<MeshRenderer>(distant).castsShadow = false;
  AddHouses(scenery);
  scene.Create("Sun", Vec3(0), Euler(42, 32, 0)).Add<Light>(Light::Kind::Directional, Rgb(0xfff3d0));

  Object& camera = scene.Create("Main Camera", lobbyViews::kHome, Euler(kCameraPitch, 0, 0)).SetTag(tags::kMainCamera);
  camera.Add<Camera>().fieldOfView = 45;
  camera.Add<AudioListener>();
  return camera;
}

Object& AddStage(Scene& scene) {
  // A child at `kAloneSpot` ends up at `kOrigin`, because the stage's scale adds back just what is
  // taken off here.
  return scene.Create("PlayerHome", kOrigin - kAloneSpot * kStageScale).SetLocalScale(Vec3(kStageScale));
}

LobbyPlayer& AddFigure(Object& stage, std::string name, Vec3 spot) {
  // The spot is in stage units. The inverse scale cancels the stage's own, so the figure keeps its
  // world size.
  auto& player = stage.AddChild(std::move(name), spot).SetLocalScale(Vec3(1 / kStageScale)).Add<LobbyPlayer>();
  // The camera looks along yaw 0, so 180 would face it squarely; 168 leaves the figure turned 12
  // degrees aside.
  player.figure = player.Self().AddChild("Figure", Vec3(0), Euler(0, 168, 0));
  DressFigure(*player.figure, 0);
  return player;
}

}  // namespace zd::lobby
