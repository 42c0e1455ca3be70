/*
 * Builds the wooden barricades that PropTemplates hands out: a ramp, a pen and a wall, made of the
 * same boarded panel at different heights. The ramp and the pen are put together from child pieces
 * whose damage component points back to the prop through Master, while the wall has its collider
 * and damage component on the root itself. The ramp and the wall also get hidden planks for their
 * mover.
 */
#include "content/combat/Props.h"

#include "content/island/IslandParts.h"
#include "content/models/Palette.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/physics/Colliders.h"
#include "platform/render/MeshRenderer.h"
#include "world/breakable/BuiltProps.h"
#include "world/building/MovingWoodProp.h"

namespace zd {
namespace {

constexpr float kWidth = 10, kThickness = 0.5f;
/// Panels reach this far below the builder's feet, so that they meet sloping ground.
constexpr float kFooting = 1.5f;
constexpr float kWallHeight = 10.5f, kPenHeight = 7.5f, kRampLength = 16.5f;

/// Boards on two rails, standing on the origin in the x-y plane.
MeshRef BuildPanel(float height) {
  MeshBuilder mesh;
  // Dividing the height again by the whole number of boards makes them fill it exactly: 10.5 gives
  // 7 boards at a pitch of 1.5. The height must be at least 1.5, or there would be no board to
  // divide by.
  const int boards = static_cast<int>(height / 1.5f);
  const float pitch = height / boards;
  for (int board = 0; board < boards; ++board) {
    // The shades run 1.05, 0.91, 0.98 and repeat, so that neighbouring boards differ.
    mesh.Paint(palette::kTimber.Shaded(1.05f - 0.07f * (board * 2 % 3)));
    mesh.Box(kUp * pitch * (board + 0.5f), {kWidth, pitch - 0.1f, kThickness});
  }
  mesh.Paint(palette::kDarkTimber);
  for (const float x : {-4.2f, 4.2f}) mesh.Box({x, height / 2, 0}, {0.7f, height, kThickness + 0.3f});
  return mesh.Build();
}

BoxCollider& AddPanelCollider(Object& object, float height, Vec3 foot = Vec3(0)) {
  return object.Add<BoxCollider>(Vec3(kWidth, height, kThickness), foot + kUp * height / 2.0f);
}

void AddPiece(Object& prop, const MeshRef& panel, float height, Vec3 foot, Quat rotation) {
  Object& piece = prop.AddChild("Piece", foot, rotation);
  piece.Add<MeshRenderer>(panel);
  AddPanelCollider(piece, height);
  piece.Add<DamagePropTwo>().Master = prop;
}

Object& AddSplinters(Object& prop, Vec3 middle) {
  ParticleEffect splinters = island::Debris(palette::kTimber, 70, 5);
  splinters.lifetime = 1;
  return island::AddExplosion(prop, middle, splinters);
}

/// `frame` brings the planks' ways onto the prop.
void AddPlanks(MovingWoodProp& mover, Object& frame) {
  static const MeshRef kPlank =
      MeshBuilder().Paint(palette::kTimber.Shaded(1.15f)).Box(Vec3(0), {14, 1.6f, 1.6f}).Build();
  for (Handle<Object>& plank : mover.planks) {
    plank = frame.AddChild("Plank").SetActive(false);
    plank->Add<MeshRenderer>(kPlank);
  }
}

void BuildRamp(Object& root) {
  static const MeshRef kPanel = BuildPanel(kRampLength);
  // Tilted 50 degrees from upright, the panel rises about 10.6 and reaches about 12.6 forward, so
  // its top edge lies near y 9.1 and z 13.8.
  AddPiece(root, kPanel, kRampLength, {0, -kFooting, 1.2f}, Euler(50, 0, 0));
  root.Add<DamMasPropTw>().Expotion = AddSplinters(root, {0, 4, 8});
  AddPlanks(root.Add<MovingWoodPropUp>(), root.AddChild("Planks").SetLocalScale({0.6f, 0.56f, 0.7f}));
}

void BuildPen(Object& root) {
  static const MeshRef kPanel = BuildPanel(kPenHeight);
  for (const float yaw : {0, 90, 180, 270}) {
    const Quat side = Euler(0, yaw, 0);
    // Walls 10 wide standing 5 out from the middle close a square; the yaw moves a wall round
    // without changing its height.
    AddPiece(root, kPanel, kPenHeight, side * Vec3(0, -kFooting, kWidth / 2), side);
  }
  root.Add<DamMasPropTw>().Expotion = AddSplinters(root, kUp * 3.0f);
}

void BuildWall(Object& root) {
  static const MeshRef kPanel = BuildPanel(kWallHeight);
  constexpr Vec3 kFoot{0, -kFooting, 4};
  root.AddChild("Boards", kFoot).Add<MeshRenderer>(kPanel);
  AddPanelCollider(root, kWallHeight, kFoot);
  root.Add<DamProp>().Expotion = AddSplinters(root, kFoot + kUp * kWallHeight / 2.0f);
  // The frame lies half a unit to the builder's side of the boards, turned so that its z axis
  // points up.
  Object& frame = root.AddChild("Planks", {0, 0, kFoot.z - kThickness}, Euler(-90, 0, 0)).SetLocalScale(Vec3(0.3f));
  AddPlanks(root.Add<MovingWoodPropForward>(), frame);
}

}  // namespace

std::array<Template, Building::kPropCount> PropTemplates() {
  return {{{"PropUP", BuildRamp}, {"PropSquare", BuildPen}, {"PropForward", BuildWall}, {"PropDeath", BuildPen}}};
}

}  // namespace zd
