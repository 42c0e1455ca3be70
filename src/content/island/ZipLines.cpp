#include "content/island/IslandParts.h"
#include "content/models/Palette.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/physics/Colliders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "world/fixtures/ZipLine.h"

namespace zd::island {
namespace {

/// How far a rider's feet hang below the rope.
constexpr float kHang = 6;
// Along the line from a mast. A ride ends well short of the far pad, or the rider would drop onto it and go back.
constexpr float kPadOffset = 4;
constexpr float kPadRadius = 2.6f;
constexpr float kAlightOffset = 13;

/// A mast with its pad, the line leaving towards +z.
MeshRef BuildMast(float height, float padHeight) {
  MeshBuilder mesh;
  mesh.Paint(palette::kRed).Tube({0, -2, 0}, {0, height + 1, 0}, 0.9f, 0.55f, 6);
  mesh.Paint(palette::kChalk).Box({0, height, 0}, {5, 0.7f, 0.7f}).Tube({0, -2, -7}, {0, height - 2, 0}, 0.2f, 0.2f, 4);
  mesh.Paint(palette::kYellow).Triangle({0, height + 1, 0}, {0, height + 4, 0}, {4, height + 2.5f, 0});
  mesh.Triangle({0, height + 4, 0}, {0, height + 1, 0}, {4, height + 2.5f, 0});
  mesh.Tube({0, height, 0}, {0, height + 4, 0}, 0.15f, 0.15f, 4);
  mesh.Tube({0, padHeight - 2, kPadOffset}, {0, padHeight + 0.3f, kPadOffset}, kPadRadius, kPadRadius, 10);
  mesh.Paint(palette::kCharcoal).Push({0, padHeight + 0.34f, kPadOffset});
  return mesh.Triangle({-1.3f, 0, -1}, {0, 0, 1.6f}, {1.3f, 0, -1}).Build();
}

/// Returns the point that the rope is tied to.
Object& AddEnd(Scene& scene, Vec3 foot, Vec3 farFoot, float height) {
  Object& mast = scene.Create("ZipMast", foot, LookRotation(Flat(farFoot - foot)));
  const Vec3 pad = IslandLayout::Get().OnGround(OnMap(mast.TransformPoint(kForward * kPadOffset)));
  mast.Add<MeshRenderer>(BuildMast(height, pad.y - foot.y));
  mast.Add<BoxCollider>(Vec3(1.4f, height, 1.4f), kUp * height / 2.0f);

  const Vec3 along = glm::normalize(farFoot - foot), lift = kUp * (height - kHang);
  Object& trigger = mast.AddChild("ZipPoint").SetTag("ZipPoint").SetPosition(pad + kUp);
  trigger.Add<SphereCollider>(kPadRadius - 0.6f).isTrigger = true;
  auto& point = trigger.Add<ZipPointASc>();
  point.StartPointA = mast.AddChild("Start").SetPosition(foot + lift + along * kPadOffset);
  point.ZipLineTarget = mast.AddChild("Target").SetPosition(farFoot + lift - along * kAlightOffset);
  return mast.AddChild("Knot", kUp * height);
}

}  // namespace

void AddZipLine(Scene& scene, const IslandLayout::ZipLine& plan) {
  Object& rope = scene.Create("ZipLine");
  auto& line = rope.Add<LineRenderer>();
  line.color = palette::kCharcoal;
  line.width = 0.22f;
  auto& script = rope.Add<ZipLineScript>();
  script.ZipLineSp = AddEnd(scene, plan.feet[0], plan.feet[1], plan.mastHeight);
  script.ZipLineTwoSp = AddEnd(scene, plan.feet[1], plan.feet[0], plan.mastHeight);
}

}  // namespace zd::island
