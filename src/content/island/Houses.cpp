// Houses, their breakable walls and their doors.

#include <fmt/format.h>

#include "content/island/IslandParts.h"
#include "content/models/Palette.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Colliders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "world/breakable/MasterWallScript.h"
#include "world/breakable/PartHousesAndOther.h"
#include "world/detail/LodForHouses.h"
#include "world/fixtures/DoorScript.h"

namespace zd::island {
namespace {

constexpr float kHouseWallHealth = 150;
constexpr float kWarehouseWallHealth = 200;
// Radius of the trigger round a door, measured from a point near its hinge.
constexpr float kDoorReach = 6.5f;

struct Paint {
  MaterialRef walls, roof;
};

Paint Painted(std::uint32_t walls, std::uint32_t roof) {
  return {MakeMaterial({.color = Rgb(walls)}), MakeMaterial({.color = Rgb(roof)})};
}

// The materials are made once and shared by the houses that use them. The paint number wraps round
// the table for the kind: 8 gives a home the third of six pairs and a warehouse the first of two.
const Paint& PaintOf(const IslandLayout::House& house) {
  static const Paint kHomes[] = {Painted(0xfdf0d2, 0xd9563f), Painted(0xfad77c, 0xc9603c), Painted(0xb9ddf0, 0x4a6792),
                                 Painted(0xf7bdb0, 0x7d5a68), Painted(0xcfe9c4, 0xe07d45), Painted(0xfdf8ee, 0x3b8f96)};
  static const Paint kWarehouses[] = {Painted(0xd9543f, 0x6c7686), Painted(0x6f9fc8, 0xb7bec7)};
  return house.kind == BuildingKind::Warehouse ? kWarehouses[house.paint % std::size(kWarehouses)]
                                               : kHomes[house.paint % std::size(kHomes)];
}

// One collision mesh for each kind, shared by its houses. The kind is used as an index, so the
// entries must stay in the order of BuildingKind.
const CollisionMeshRef& RoofShape(BuildingKind kind) {
  static const CollisionMeshRef kShapes[] = {CollisionMesh::From(ModelOf(BuildingKind::Cottage).roofShape),
                                             CollisionMesh::From(ModelOf(BuildingKind::Shop).roofShape),
                                             CollisionMesh::From(ModelOf(BuildingKind::Warehouse).roofShape)};
  return kShapes[static_cast<int>(kind)];
}

// A shake of a degree or so about the x axis that dies down in 0.35 seconds. It starts and ends at
// no turn, so the wall comes to rest exactly where it stood. The graph is shared by all walls.
const AnimationGraphRef& Rattle() {
  static const AnimationGraphRef kGraph =
      Reaction("go", Clip::Once(0.35f).Turn("", {Vec3(0), {1.2f, 0, 0}, {-1, 0, 0}, {0.4f, 0, 0}, Vec3(0)}));
  return kGraph;
}

/// In the order of a house's children: its walls, then its frame.
std::vector<MeshRef> PartMeshes(BuildingKind kind) {
  // Must match the order in which AddHouse fills its slots, as each mesh belongs to the part at
  // the same place.
  std::vector<MeshRef> meshes;
  for (const BuildingModel::Wall& wall : ModelOf(kind).walls) meshes.push_back(wall.mesh);
  meshes.push_back(ModelOf(kind).frame);
  return meshes;
}

// The name ends in the number of children that the house has so far, which keeps names within a
// house distinct. As AddHouse adds walls before anything else, they count from 0.
Object& AddWall(Object& house, const BuildingModel::Wall& model, const Paint& paint) {
  Object& wall = house.AddChild(fmt::format("{} Wall {}", house.Name(), house.Children().size()), model.spot.position,
                                model.spot.Rotation());
  // Starts without a mesh and switched off, because the "AllParts" object draws the whole house
  // while it stands.
  wall.Add<MeshRenderer>(nullptr, std::vector<MaterialRef>{nullptr, paint.walls}).SetEnabled(false);
  AddHitAnimator(wall, Rattle());
  // The colliders go on a child of the wall, and the script beside them is given the wall that
  // they belong to.
  Object& pieces = wall.AddChild("Pieces");
  for (const Block& block : model.blocks) pieces.Add<BoxCollider>(block.size, block.center);
  pieces.Add<ChildWallScript>(wall);
  return wall;
}

// What is left besides the walls: the roof and the fixed blocks. It is solid from the start but,
// like the walls, has no mesh of its own yet.
Object& AddFrame(Object& house, BuildingKind kind, const std::vector<MaterialRef>& materials) {
  Object& frame = house.AddChild("Frame");
  frame.Add<MeshRenderer>(nullptr, materials).SetEnabled(false);
  frame.Add<MeshCollider>(RoofShape(kind));
  for (const Block& block : ModelOf(kind).frameBlocks) frame.Add<BoxCollider>(block.size, block.center);
  return frame;
}

// Draws the house as a single mesh, with two simpler ones as children for LodForHouses to switch
// to. Those start disabled, so that only the full mesh shows at first.
Object& AddIntactLook(Object& house, const BuildingModel& model, const std::vector<MaterialRef>& materials) {
  Object& intact = house.AddChild("AllParts");
  intact.Add<MeshRenderer>(model.whole, materials);
  const auto addDistant = [&](const char* name, const MeshRef& mesh) -> Object& {
    Object& distant = intact.AddChild(name);
    distant.Add<MeshRenderer>(mesh, materials).SetEnabled(false);
    return distant;
  };
  auto& detail = intact.Add<LodForHouses>();
  detail.MediemMesh = addDistant("MediemMesh", model.medium);
  detail.SmallMesh = addDistant("SmallMesh", model.small);
  return intact;
}

/// Shown when a wall falls. The intact look's switch is gone then, and this one brings back furniture that it hid.
Object& AddRuin(Object& house, const std::vector<Handle<Object>>& furniture) {
  Object& ruin = house.AddChild("Ruin").SetActive(false);
  auto& detail = ruin.Add<LodForHouses>();
  detail.DontShowAnyThingBuldDestory = true;
  detail.IsThingHide = true;
  detail.OthersthingsInHouses = furniture;
  return ruin;
}

}  // namespace

// Needs `number` to be an index into the layout's houses, and `furniture` to hold the objects that
// stand in that house. Walls are added first, then the frame, then the looks: names and the order
// of parts both depend on this. The scripts come in a second pass, since each wall refers to all
// the other parts.
void AddHouse(Scene& scene, int number, const std::vector<Handle<Object>>& furniture) {
  const IslandLayout::House& plan = IslandLayout::Get().houses[number];
  const BuildingModel& model = ModelOf(plan.kind);
  const Paint& paint = PaintOf(plan);
  const std::vector<MaterialRef> materials{nullptr, paint.walls, paint.roof};

  Object& house = scene.Create(plan.name, plan.spot.position, plan.spot.Rotation());
  // Adds the kind to kHouse1, so the values from there on must follow the order of BuildingKind.
  house.Add<TybeHouse>(TybeHouse::kHouse1 + static_cast<int>(plan.kind));
  std::vector<Object*> slots;
  for (const BuildingModel::Wall& wall : model.walls) slots.push_back(&AddWall(house, wall, paint));
  slots.push_back(&AddFrame(house, plan.kind, materials));
  Object& intact = AddIntactLook(house, model, materials);
  // Both looks get the same furniture, as either may have to show or hide it.
  intact.Get<LodForHouses>().OthersthingsInHouses = furniture;
  Object& ruin = AddRuin(house, furniture);

  // Stops short of the last slot, which is the frame: it gets no health and no wall script, but it
  // is still among the other parts of each wall.
  for (std::size_t i = 0; i < model.walls.size(); ++i) {
    auto& wall = slots[i]->Add<MasterWallScript>();
    wall.IsNewWayHouses = true;
    wall.health = plan.kind == BuildingKind::Warehouse ? kWarehouseWallHealth : kHouseWallHealth;
    wall.AllParts = intact;
    wall.MyPart = slots[i];
    // Copies every slot but the wall's own. The algorithm does not enlarge its target, so
    // OtherPart must already have room: four walls and a frame make five slots, of which each wall
    // takes four.
    std::ranges::remove_copy(slots, wall.OtherPart.begin(), slots[i]);
    // Each wall has its own burst of debris, in the house's wall colour and 5 units above the
    // wall's spot, while the one ruin is shared by them all.
    wall.Expotion = AddExplosion(house, model.walls[i].spot.position + kUp * 5.0f, Debris(paint.walls->color, 60, 6));
    wall.Expotion2 = ruin;
  }
}

// The hinge stays fixed in the jamb and the leaf is its child, so turning the leaf swings it about
// the jamb. The leaf carries the trigger, the script and the sounds; the solid box is on a child
// and swings along.
void AddDoor(Scene& scene, const IslandLayout::Door& plan) {
  constexpr Vec3 kSize{BuildingModel::kDoorSize, 0.4f};
  Object& hinge = scene.Create("Hinge", plan.hinge.position, plan.hinge.Rotation());
  // A shop's door is shown as itself from the start; any other by a stand-in until it is first used.
  const bool shop = IslandLayout::Get().houses[plan.house].kind == BuildingKind::Shop;
  Object& leaf = hinge.AddChild(plan.name, Vec3(0), Euler(0, plan.closedAt180 ? 180 : 0, 0)).SetTag("Door");
  leaf.Add<MeshRenderer>(DoorLeaf()).SetEnabled(shop);
  // Near the hinge, so that it covers the doorway whether the leaf is open or shut.
  leaf.Add<SphereCollider>(kDoorReach, Vec3(1.2f, 2.5f, 0)).isTrigger = true;
  Object& panel = leaf.AddChild(shop ? "Panel" : "Temp");
  if (!shop) panel.Add<MeshRenderer>(DoorLeaf());
  // Centred at half its width and height, so that one edge lies on the hinge and the bottom on the
  // floor.
  panel.Add<BoxCollider>(kSize, Vec3(kSize.x, kSize.y, 0) / 2.0f);

  auto& door = leaf.Add<DoorScript>();
  door.DoorTybe = plan.closedAt180 ? "180" : "";
  door.IsDoorShop = shop;
  door.OpenDoor = leaf.Add<AudioSource>(SoundOf(Sfx::DoorOpens));
  door.CloseDoor = leaf.Add<AudioSource>(SoundOf(Sfx::DoorShuts));
}

// The table is found by its tag and holds one set of meshes for each kind of building, so houses
// need not carry their own. The battered looks of cars and furniture are here too.
void AddPartsTable(Scene& scene) {
  auto& table = scene.Create("PartsSystem").SetTag(PartHousesAndOther::kTag).Add<PartHousesAndOther>();
  table.Houses1Parts = PartMeshes(BuildingKind::Cottage);
  table.Houses2Parts = PartMeshes(BuildingKind::Shop);
  table.WarehouseParts = PartMeshes(BuildingKind::Warehouse);
  table.Car = ModelOf(BreakableKind::Car).battered;
  table.ShopShelf_01 = ModelOf(BreakableKind::TallShelf).battered;
  table.ShopShelf_02 = ModelOf(BreakableKind::LowShelf).battered;
  table.Table = ModelOf(BreakableKind::Table).battered;
}

}  // namespace zd::island
