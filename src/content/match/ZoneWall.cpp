/*
 * Creates the shrinking play area: a striped curtain with a trigger cylinder, two rings for the
 * map, a warning banner with its sound, and a separate networked relay object. Shapes are made
 * with a radius of 1 and sized by the scale of their object, so the curtain, the trigger and the
 * red ring shrink together. AddZone wires these parts into ManaBlue and leaves the animator and
 * the curtain's renderer disabled. Mesh, animation and material are static, built on the first
 * call and shared by later ones.
 */
#include "common/SceneViews.h"
#include "common/Tags.h"
#include "content/match/Chart.h"
#include "content/match/MatchContent.h"
#include "content/screens/Kit.h"
#include "content/sounds/Sounds.h"
#include "match/zone/FxActiveBlueMap.h"
#include "match/zone/ManaBlue.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/physics/Colliders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace zd {
namespace {

/// The zone is built with a radius of 1 and scaled.
constexpr Vec3 kFirstScale{2400, 1, 2400};
constexpr float kHeight = 4000;
constexpr int kSides = 160;
/// The ten layouts are counted from here.
constexpr Vec3 kOrigin{1640, 0, 300};

std::vector<Vec3> Circle() {
  std::vector<Vec3> points;
  // Gives kSides + 1 points, the last falling on the first again, so that the line closes and
  // BuildWall can read circle[i + 1] for its last side.
  for (int i = 0; i <= kSides; ++i) points.push_back(AngleAxis(360.0f * i / kSides, kUp) * kForward);
  return points;
}

/// A striped curtain that thins out upward.
MeshRef BuildWall() {
  struct Band {
    float top, alpha;
  };
  constexpr Band kBands[] = {{60, 0.5f}, {120, 0.42f}, {200, 0.32f}, {320, 0.2f}, {480, 0.1f}, {700, 0.05f}};
  const std::vector<Vec3> circle = Circle();
  MeshBuilder mesh;
  for (int i = 0; i < kSides; ++i) {
    // The curtain begins 120 below the origin. Heights are in final units, as the zone's scale is
    // 1 along y.
    Vec3 bottom = kUp * -120.0f;
    for (const Band& band : kBands) {
      const Vec3 top = kUp * band.top;
      mesh.Paint(Rgb(i % 2 ? 0x2a5cff : 0x6cb8ff, band.alpha));
      mesh.Quad(circle[i] + bottom, circle[i] + top, circle[i + 1] + top, circle[i + 1] + bottom);
      bottom = top;
    }
  }
  return mesh.Build();
}

AnimationGraphRef BuildShrinking() {
  auto graph = std::make_shared<AnimationGraph>();
  graph->Ints({"Level"}).State("Level0");
  Vec3 scale(1);
  int level = 0;
  for (const ManaBlue::Stage& stage : ManaBlue::kStages) {
    // Each stage starts from the scale at which the one before ended, so the steps join without a
    // jump. Divisors of 2 and 2 would give 1 to 0.5, then 0.5 to 0.25; the height is never
    // divided.
    const Vec3 from = std::exchange(scale, scale / Vec3(stage.divisor, 1, stage.divisor));
    const std::string state = fmt::format("Level{}", ++level);
    graph->State(state, Clip::Once(stage.EndMovingLevel).Scale("", {from, scale}).Linear());
    graph->Go("*", state, {Param("Level") == level}, 0);
  }
  return graph;
}

Object& AddRing(Object& parent, std::string name, Color color) {
  Object& ring = parent.AddChild(std::move(name)).SetActive(false);
  AddMiniMapLine(ring, Circle(), color);
  // A size of 2 is the diameter of the unit circle.
  ring.Add<ChartPin>(Shape{.color = color, .radius = theme::kRound, .border = 3, .hollow = true}, Vec2(2));
  return ring;
}

Object& AddWarning(Scene& scene) {
  Object& banner = kit::Plate(kit::Layer(scene, "ZoneWarning", 2), "Restricting", At(anchor::kTop, {0, -24}, {440, 48}),
                              {theme::kRed.WithAlpha(0.85f), theme::kRound, 0.8f})
                       .Self();
  kit::Text(banner, "Text", Stretch(6), "RESTRICTING THE PLAY AREA", {24});
  return banner.SetActive(false);
}

}  // namespace

void AddZone(Scene& scene) {
  static const MeshRef kWall = BuildWall();
  static const AnimationGraphRef kShrinking = BuildShrinking();
  static const MaterialRef kCurtain =
      MakeMaterial({.shading = Material::Shading::Unlit, .blend = Material::Blend::Transparent, .twoSided = true});

  Object& parent = scene.Create("Zone", kOrigin);
  Object& area = parent.AddChild("BlueZone").SetTag(tags::kZone).SetLocalScale(kFirstScale);
  area.Add<CylinderCollider>(1.0f, kHeight).isTrigger = true;
  area.Add<Animator>(kShrinking, Animator::Posing::Always).SetEnabled(false);
  auto& wall = area.Add<MeshRenderer>(kWall, kCurtain);
  wall.castsShadow = false;
  wall.SetEnabled(false);

  auto& zone = area.Add<ManaBlue>();
  zone.CircleRed = AddRing(area, "CircleRed", Rgb(0xff3838));
  // A child of the parent and not of the area, so the shrinking does not move it; that is why it
  // needs the first scale set on its own, while the red ring inherits it.
  zone.WhiteWhiteCircle = AddRing(parent, "WhiteWhiteCircle", kWhite).SetLocalScale(kFirstScale);
  zone.Restricting = AddWarning(scene);
  zone.Notice = area.Add<AudioSource>(SoundOf(Sfx::Warning));
  zone.Notice->positional = false;

  Object& relay = scene.Create("FxActiveBlueMap");
  relay.Add<NetworkView>(views::kZoneRelay);
  relay.Add<FxActiveBlueMap>();
}

}  // namespace zd
