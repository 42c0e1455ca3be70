// The flower beds along a hamlet's street.

#include "content/island/Ground.h"
#include "content/island/IslandParts.h"
#include "content/models/Palette.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "world/detail/FarAndNear.h"

namespace zd::island {
namespace {

/// From the middle of the street: on the verge, between the paths to the houses.
constexpr Vec3 kBeds[] = {{-50, 0, -10.4f}, {0, 0, -10.4f}, {50, 0, -10.4f},
                          {-50, 0, 10.4f},  {0, 0, 10.4f},  {50, 0, 10.4f}};
constexpr Vec3 kBedSize{12, 0.5f, 1.8f};
constexpr int kPlantsInABed = 8;

// Puts all the beds in one mesh; with no plants, only the soil is left. The seed is fixed, so each
// run gives the same flowers.
MeshRef BuildBeds(int plants) {
  MeshBuilder mesh;
  Random random(7);
  for (const Vec3 bed : kBeds) {
    mesh.Paint(palette::kSoil).Box(bed, kBedSize);
    for (int i = 0; i < plants; ++i) {
      // Fractions of the bed's size: the first of 8 plants gets -0.4375, which is 5.25 from the
      // middle of a bed 12 long. A height of 0.5 is the top of the soil.
      const Vec3 share{(i + 0.5f) / plants - 0.5f, 0.5f, random.Float(-0.2f, 0.2f)};
      AddFlowers(mesh, bed + share * kBedSize, random);
    }
  }
  return mesh.Build();
}

}  // namespace

void AddStreetBeds(Scene& scene, const IslandLayout::Hamlet& hamlet) {
  // Built on the first call in the street's own space; each hamlet's object then places the same
  // two meshes.
  static const MeshRef kInBloom = BuildBeds(kPlantsInABed), kBare = BuildBeds(0);
  Object& beds = scene.Create("StreetBeds", hamlet.spot.position, hamlet.spot.Rotation());
  beds.Add<MeshRenderer>(kInBloom).castsShadow = false;
  auto& detail = beds.Add<FarAndNear>();
  detail.IsGroundHouses = true;
  detail.WhereIsGroundHouses = beds;
  // Starts hidden, so that the bare beds aren't drawn over the ones in bloom.
  detail.SmallMesh = beds.AddChild("SmallMesh").SetActive(false);
  detail.SmallMesh->Add<MeshRenderer>(kBare).castsShadow = false;
}

}  // namespace zd::island
