#include "content/island/Island.h"

#include "common/Tags.h"
#include "content/island/IslandMeshes.h"
#include "content/island/IslandParts.h"
#include "content/island/Skies.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

/// Just under where the riders of the aeroplane are kept, with a wide margin.
constexpr Block kRiderFloor{{1691, 28.8f, 7281}, {900, 10, 900}};
/// Carries on from the edge of the heightfield, further than anyone can glide.
constexpr Block kOuterSeaFloor{{1600, IslandLayout::kSeaFloor - 10.05f, -300}, {12000, 20, 12000}};
/// The hamlet that idle bots make for: the one in the middle.
constexpr int kRoamingHamlet = 9;
/// From here on a bush is a pixel or two.
constexpr float kSceneryDistance = 1100;

void AddLand(Scene& scene, IslandTier tier) {
  const IslandMeshes& meshes = IslandMeshes::Get();
  // The lowest quality disables the terrain that it finds by this tag, so that one must not draw the ground itself.
  Object& terrain = scene.Create("Terrain").SetTag(tags::kTerrain);
  terrain.Add<TerrainCollider>(meshes.groundShape);
  terrain.Add<Terrain>(tier == IslandTier::Lush ? meshes.lushFoliage : meshes.sparseFoliage);
  terrain.AddChild("Ground").Add<Terrain>(meshes.ground);

  static const MaterialRef kWater = MakeMaterial({.shading = Material::Shading::Water});
  Object& sea = scene.Create("Sea");
  for (const MeshRef& tile : meshes.sea) sea.Add<MeshRenderer>(tile, kWater);
  scene.Create("SeaFloor", kOuterSeaFloor.center).Add<BoxCollider>(kOuterSeaFloor.size);
  scene.Create("RiderFloor", kRiderFloor.center).Add<BoxCollider>(kRiderFloor.size);

  for (const IslandLayout::Scenery& piece : IslandLayout::Get().scenery) {
    if (const std::optional<Block>& solid = ModelOf(piece.kind).solid) {
      Object& object = scene.Create("Scenery", piece.spot.position, piece.spot.Rotation());
      object.Add<BoxCollider>(solid->size * piece.scale, solid->center * piece.scale);
    }
  }
}

/// Paving, asphalt and markings each sit a little higher than the layer below.
std::vector<MaterialRef> RoadLayers(float lift) {
  return {MakeMaterial({.lift = lift}), MakeMaterial({.lift = lift * 5 / 3}), MakeMaterial({.lift = lift * 7 / 3})};
}

const std::vector<MaterialRef>& NearRoads() {
  static const std::vector<MaterialRef> kLayers = RoadLayers(0.003f);
  return kLayers;
}

/// Depth is coarser far away: there the layers need more room between them, or the ground flickers through.
const std::vector<MaterialRef>& FarRoads() {
  static const std::vector<MaterialRef> kLayers = RoadLayers(0.006f);
  return kLayers;
}

void AddRoads(Object& object, const MeshRef& roads) {
  object.Add<MeshRenderer>(roads, NearRoads()).castsShadow = false;
}

void AddChunks(Scene& scene, IslandObjects& objects) {
  objects.roadsNear = NearRoads();
  objects.roadsFar = FarRoads();
  objects.substituteMap = &scene.Create("FakeMap").SetTag("FakeMap");
  Object& substitute = objects.substituteMap->AddChild("Roads").SetActive(false);
  objects.substituteParts = {&substitute};
  for (const IslandMeshes::Chunk& chunk : IslandMeshes::Get().chunks) {
    Object& root = scene.Create("Chunk", chunk.center);
    Object& roads = root.AddChild("Roads", -chunk.center);
    Object& scenery = root.AddChild("Look", -chunk.center);
    AddRoads(roads, chunk.roads);
    scenery.Add<MeshRenderer>(chunk.scenery).drawDistance = kSceneryDistance;
    objects.chunks.push_back({&root, &roads, &scenery});
    if (!chunk.roads->indices.empty()) AddRoads(substitute, chunk.roads);
  }
}

void AddHamletsAndWoods(Scene& scene) {
  const IslandLayout& layout = IslandLayout::Get();
  island::AddPartsTable(scene);
  std::vector<std::vector<Handle<Object>>> furniture(layout.houses.size());
  for (std::size_t i = 0; i < layout.breakables.size(); ++i) {
    Object& object = island::AddBreakable(scene, layout.breakables[i], i);
    if (layout.breakables[i].house >= 0) furniture[layout.breakables[i].house].push_back(object);
  }
  for (std::size_t i = 0; i < layout.houses.size(); ++i) island::AddHouse(scene, static_cast<int>(i), furniture[i]);
  for (const IslandLayout::Door& door : layout.doors) island::AddDoor(scene, door);
  for (const IslandLayout::Hamlet& hamlet : layout.hamlets) island::AddStreetBeds(scene, hamlet);
  for (const IslandLayout::ZipLine& line : layout.zipLines) island::AddZipLine(scene, line);
  scene.Create("RoamingPoint", layout.hamlets[kRoamingHamlet].spot.position).SetTag(tags::kRoamingPoint);
}

}  // namespace

IslandObjects BuildIsland(Scene& scene, IslandTier tier) {
  scene.GetClient().Get<Environment>().sky = kDaySky;
  IslandObjects objects{};
  objects.sun = &scene.Create("Sun", Vec3(0), Euler(50, -140, 0)).SetTag("Sun");
  objects.sun->Add<Light>(Light::Kind::Directional, Rgb(0xfffbd8));
  AddLand(scene, tier);
  AddChunks(scene, objects);
  AddHamletsAndWoods(scene);
  island::AddWaitingArea(scene, tier);
  return objects;
}

}  // namespace zd
