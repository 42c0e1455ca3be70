/*
 * Builds the transport that carries the players over the island, the smaller one that circles the
 * waiting area, and the template for other jumpers. `AddModel` gives both aeroplanes the same
 * airframe and propellers, from meshes built once. `AddAeroplane` puts `MoveAirPlaneScr` on the
 * root and then hands it what it works with: two models, a map pin and, through `AddView`, the
 * camera, its orbit and the touch field. The route is an object of its own, laid out from the same
 * take-off point. What comes back is the circling aeroplane, not the one that flies the route.
 */
#include "common/Layers.h"
#include "common/Tags.h"
#include "content/figure/Character.h"
#include "content/island/IslandLayout.h"
#include "content/match/Chart.h"
#include "content/match/MatchContent.h"
#include "content/models/Palette.h"
#include "content/screens/Kit.h"
#include "content/sounds/Sounds.h"
#include "match/aeroplane/CameraMovingToPlayerScript.h"
#include "match/aeroplane/ContParas.h"
#include "match/aeroplane/LinePlaneSc.h"
#include "match/aeroplane/MoveAirPlaneScr.h"
#include "match/aeroplane/ScriptPropeller.h"
#include "match/aeroplane/joySetplane.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Camera.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

// The aeroplane heads along -x from here, so the route runs from x = 3200 to x = 0 at z = -300.
constexpr Vec3 kTakeOff{3200, 850, -300};
constexpr float kRouteLength = 3200;
// The pods of the airframe and the propellers are both placed from these, so they stay together.
constexpr Vec3 kEngines[] = {{-27, 3.5f, 4}, {-14, 3.5f, 5}, {14, 3.5f, 5}, {27, 3.5f, 4}};

/// One half of a wing or tailplane: a tapered slab along x, with a coloured tip.
void AddWing(MeshBuilder& mesh, Vec3 root, float span, float chord) {
  const Vec2 inner[] = {{0, chord / 2}, {span * 0.85f, chord * 0.28f}, {span * 0.85f, -chord * 0.3f}, {0, -chord / 2}};
  // The tip reuses the outer corners of the inner slab, so no gap opens between them. With a span
  // of 48 the colour changes at 40.8.
  const Vec2 tip[] = {inner[1], {span, chord * 0.15f}, {span, -chord * 0.25f}, inner[2]};
  // Laid flat: the outline's y becomes z, the flight direction, and the prism's depth becomes the
  // thickness.
  mesh.Push(root, {90, 0, 0}).Paint(palette::kChalk).Prism(inner, -0.7f, 0.7f);
  mesh.Paint(palette::kOrange).Prism(tip, -0.7f, 0.7f).Pop();
}

/// A transport with four engines, nose along +z.
MeshRef BuildAirframe() {
  MeshBuilder mesh;
  mesh.Paint(palette::kTeal).Tube({0, 0, -14}, {0, 0, 20}, 6, 6, 10).Ellipsoid({0, 0, 20}, {5.9f, 5.9f, 10}, 10, 8);
  mesh.Tube({0, 0, -14}, {0, 3, -40}, 6, 2, 10).Paint(palette::kOrange).Tube({0, 0, -13}, {0, 0, -10}, 6.2f, 6.2f, 10);
  mesh.Paint(palette::kGlass).Ellipsoid({0, 2.8f, 22.5f}, {4, 3, 5});
  // Slightly wider than the hull's 12, so that the glass stands out on both sides as a row of six
  // windows.
  for (float z = -6; z < 18; z += 4.5f) mesh.Box({0, 1, z}, {12.1f, 1.6f, 2});
  const Vec2 fin[] = {{27, 4}, {36, 19}, {41, 19}, {40, 4}};
  mesh.Push(Vec3(0), {0, 90, 0}).Paint(palette::kOrange).Prism(fin, -0.6f, 0.6f).Pop();
  for (const float side : {-1.0f, 1.0f}) {
    // A scale of -1 along x mirrors the right wing and tailplane into the left ones.
    mesh.Push(Vec3(0), Vec3(0), {side, 1, 1});
    AddWing(mesh, {0, 5.6f, 3}, 48, 15);
    AddWing(mesh, {0, 4, -35}, 17, 9);
    mesh.Pop();
  }
  for (const Vec3 engine : kEngines) {
    mesh.Paint(palette::kSteel).Tube(engine - kForward * 6.0f, engine + kForward * 7.0f, 1.6f, 2.4f);
  }
  return mesh.Build();
}

void AddModel(Object& model) {
  static const MeshRef kAirframe = BuildAirframe();
  static const MeshRef kPropeller = MeshBuilder()
                                        .Paint(palette::kCharcoal)
                                        .Box(Vec3(0), {11, 1.1f, 0.3f})
                                        .Box(Vec3(0), {1.1f, 11, 0.3f})
                                        .Paint(palette::kYellow)
                                        .Tube(Vec3(0), kForward * 2.5f, 1.3f, 0)
                                        .Build();
  model.Add<MeshRenderer>(kAirframe).castsShadow = false;
  for (const Vec3 engine : kEngines) {
    Object& propeller = model.AddChild("Propeller", engine + kForward * 7.4f);
    propeller.Add<MeshRenderer>(kPropeller).castsShadow = false;
    propeller.Add<ScriptPropeller>();
  }
}

// Shared by the aeroplane's own camera and the hand-over camera, so that the lens stays the same
// from one to the other.
void AddSkyCamera(Object& object) {
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = 40;
  camera.nearClip = 2;
  camera.farClip = 4200;
  camera.layerMask = layers::kPlayerView;
  camera.priority = 1;
}

void BuildHandOverCamera(Object& object) {
  AddSkyCamera(object);
  object.Add<CameraMovingToPlayerScript>();
}

void AddView(MoveAirPlaneScr& plane) {
  Object& root = plane.Self();
  plane.camero = root.AddChild("AirPlaneCamera");
  AddSkyCamera(*plane.camero);
  plane.camero->Add<AudioListener>();
  // Just a template: `BuildHandOverCamera` runs when an instance is made.
  plane.CameraMovingToPlayer = {"CameraMovingToPlayer", BuildHandOverCamera};

  plane.Cubee = root.AddChild("Pivot", Vec3(0), Euler(0, -12, 0));
  auto& orbit = plane.Cubee->Add<CameraWorkAirPlane>();
  orbit.cameraAir = plane.camero;
  orbit.distance = 170;  // Far enough behind to see where to jump.

  plane.CanvasMove = kit::Layer(root, "CanvasMove");
  Object& field = kit::Group(*plane.CanvasMove, "TouchField");
  field.Add<DragField>();
  field.Add<joySetplane>();
  auto& swing = field.Add<PlaneAni>();
  swing.CWW = orbit;
  swing.rotX = 80;  // The height over the aeroplane, until the player drags it.
  AddChart(*plane.CanvasMove, "RouteMap", At(anchor::kTopRight, {-14, -14}, Vec2(250)));
}

void AddRoute(Scene& scene) {
  // Placed at the middle of the route, x = 1600, because a chart draws a pin centred on its
  // object.
  Object& route = scene.Create("LinePlane", Flat(kTakeOff) - kRight * (kRouteLength / 2)).SetTag(tags::kRouteLine);
  Object& line = route.AddChild("Route").SetActive(false);
  route.Add<LinePlaneSc>().line = line;
  AddMiniMapLine(line, {kRight * (kRouteLength / 2), kRight * (-kRouteLength / 2)}, palette::kYellow);
  line.Add<ChartPin>(Shape{palette::kYellow, theme::kRound}, Vec2(kRouteLength, 24));
}

/// A smaller aeroplane that circles the waiting area.
Object& AddCirclingPlane(Scene& scene) {
  static const AnimationGraphRef kCircling = [] {
    auto graph = std::make_shared<AnimationGraph>();
    // The turn is linear and -360 ends where it began, so the loop has no visible join. The
    // negative direction carries the model, which hangs to the right of the pivot, nose first.
    graph->State("Circle", Clip::Loop(30).Turn("", {Vec3(0), {0, -360, 0}}, {0, 1}).Linear());
    return graph;
  }();
  const Vec2 middle = IslandLayout::kAirstrip.Center();
  Object& pivot = scene.Create("CirclingPlane", {middle.x, 60, middle.y}).SetTag(tags::kWaitingScenery);
  pivot.Add<Animator>(kCircling);
  AddModel(pivot.AddChild("Model", kRight * 260.0f, Euler(0, 0, 18)).SetLocalScale(Vec3(0.6f)));
  return pivot;
}

void BuildParachutist(Object& root) {
  // Drawn anew for each instance, from the client's random numbers.
  DressFigure(root, root.GetScene().GetClient().random.Int(0, kOutfitCount - 1));
  root.Add<ContParas>();
}

}  // namespace

Object& AddAeroplane(Scene& scene) {
  Object& root = scene.Create("AirPlane", kTakeOff, Euler(0, -90, 0));
  Object& real = root.AddChild("AirplaneReal");
  AddModel(real);
  // The same airframe in bare metal: the other model that `MoveAirPlaneScr` can choose.
  Object& machine = root.AddChild("AirplaneMachine");
  AddModel(machine);
  // This changes the airframe alone; the propellers have renderers of their own and keep their
  // colours.
  machine.Get<MeshRenderer>().materials = {MakeMaterial({.color = Rgb(0xc4ccd4)})};
  auto& engine = root.Add<AudioSource>(SoundOf(Sfx::Aeroplane));
  engine.loop = true;
  engine.range = 700;

  auto& plane = root.Add<MoveAirPlaneScr>();
  plane.AirplaneReal = real;
  plane.AirplaneMachine = machine;
  plane.MapAirPlane = root.AddChild("MapAirPlane").Add<ChartPin>(IconTexture(Icon::Plane), kWhite, 30.0f).Self();
  AddView(plane);
  AddRoute(scene);
  return AddCirclingPlane(scene);
}

Template Parachutist() { return {"ManWithParashot", BuildParachutist}; }

}  // namespace zd
