/*
 * Turns compact plans into complete buildings. Raise splits each side of a plan into walls with
 * one opening each, adds door hinges and an optional partition, then builds the frame with floor,
 * posts and roof, two simplified meshes for distance, and one mesh joining frame and walls.
 * Cottage, Shop and Warehouse supply the plans and then place furniture, boxes and loot in the
 * result. ModelOf builds all three on its first call and keeps them.
 */
#include "content/models/BuildingModels.h"

#include "content/models/Palette.h"
#include "platform/geometry/MeshBuilder.h"

namespace zd {
namespace {

using namespace palette;

// The numbers are the material slots of the finished meshes. Trim is 0 and carries its own paint;
// walls and roofs stay white or grey for their materials to tint.
enum MaterialSlot { kTrimSlot, kWallSlot, kRoofSlot };

constexpr float kThickness = 0.9f;
constexpr float kFloor = BuildingModel::kFloorHeight;
constexpr float kEaves = 2;

/// The one hole in the middle of a wall.
struct Opening {
  float width, bottom, top;
  bool hasDoor = false;

  // Doors, arches and gates start at the ground, so a bottom above 0 is what makes a window. It
  // decides whether there is a sill and a block of wall below the hole.
  bool IsWindow() const { return bottom > 0; }
};

constexpr Opening kWindow{4.6f, 3, 7};
constexpr Opening kShopWindow{7.5f, 2.6f, 7.4f};
constexpr Opening kHighWindow{9, 8, 11};
// The leaf stands on the floor, so the hole reaches 7.6 + 0.25 = 7.85 above the ground.
constexpr Opening kDoor{BuildingModel::kDoorSize.x, 0, BuildingModel::kDoorSize.y + kFloor, true};
constexpr Opening kArch{9, 0, 8.6f};
constexpr Opening kGate{15, 0, 11.5f};

struct Plan {
  Vec2 footprint;
  float height;
  /// The walls of the front, the right side, the back and the left side.
  std::array<std::vector<Opening>, 4> sides;
  // Where an inner wall with an arch crosses the building from front to back; without a value
  // there is none.
  std::optional<float> partitionX;
  /// Half the roof's outline, from the eaves to the ridge, in shares of its half span and units above the walls.
  std::vector<Vec2> roofLine;
  bool ridgeAlongX;
  Color floor;
  void (*decorate)(MeshBuilder&, const Plan&);
};

void AddFrame(MeshBuilder& mesh, const Opening& hole) {
  constexpr float kBar = 0.5f, kDepth = kThickness + 0.3f;
  const float height = hole.top - hole.bottom, middle = hole.bottom + height / 2;
  mesh.Slot(kTrimSlot).Paint(kChalk).Box({0, hole.top + 0.2f, 0}, {hole.width + 1.3f, kBar + 0.1f, kDepth + 0.1f});
  for (const float side : {-1.0f, 1.0f}) mesh.Box({side * (hole.width / 2 + 0.2f), middle, 0}, {kBar, height, kDepth});
  if (!hole.IsWindow()) return;

  mesh.Box({0, hole.bottom - 0.15f, 0}, {hole.width + 1.3f, 0.4f, kDepth + 0.5f});
  // Shutters go only on windows up to 4.6 wide; the shop and high windows stop here.
  if (hole.width > kWindow.width) return;
  mesh.Paint(kTeal.Shaded(0.8f));
  for (const float side : {-1.0f, 1.0f}) {
    mesh.Box({side * (hole.width / 2 + 1.25f), middle, kThickness / 2}, {1.5f, height, 0.3f});
  }
}

// Leaves the hole open by building round it: a pier on each side, a block above and, for a window,
// one below. The hole must be narrower than `length` and its top lower than `height`. In a
// cottage's front wall, 14 long, a window of 4.6 leaves piers of 4.7 centred at -4.65 and 4.65.
BuildingModel::Wall MakeWall(Spot spot, float length, float height, const Opening& hole) {
  BuildingModel::Wall wall{spot};
  const float pier = (length - hole.width) / 2;
  for (const float side : {-1.0f, 1.0f}) {
    wall.blocks.push_back({{side * (length - pier) / 2, height / 2, 0}, {pier, height, kThickness}});
  }
  wall.blocks.push_back({{0, (height + hole.top) / 2, 0}, {hole.width, height - hole.top, kThickness}});
  if (hole.IsWindow()) wall.blocks.push_back({{0, hole.bottom / 2, 0}, {hole.width, hole.bottom, kThickness}});

  MeshBuilder mesh;
  for (const Block& block : wall.blocks) {
    mesh.Slot(kWallSlot).Paint(kWhite).Box(block.center, block.size);
    // Skips the skirting for the block over the hole. Piers pass because half the wall's height is
    // below the hole's top, as 5 is below 7 in the cottage; a much taller wall would lose the
    // skirting on its piers too.
    if (block.center.y > hole.top) continue;
    mesh.Paint(kWhite.Shaded(0.74f)).Box({block.center.x, 0.6f, 0}, {block.size.x - 0.02f, 1.2f, kThickness + 0.2f});
  }
  AddFrame(mesh, hole);
  wall.mesh = mesh.Build();
  return wall;
}

/// Calls `visit(spot, length, opening)` for each of the outer walls.
template <class Visit>
void ForEachOuterWall(const Plan& plan, Visit visit) {
  for (int side = 0; side < 4; ++side) {
    const std::vector<Opening>& holes = plan.sides[side];
    // Even sides run along x and odd ones along z. The openings of a side share its span equally,
    // and since each makes one wall, a side without openings gets none.
    const float span = plan.footprint[side % 2], length = span / holes.size();
    for (std::size_t i = 0; i < holes.size(); ++i) {
      // Laid out as if for the front, then turned by 90 degrees per side. The cottage's front, 28
      // long with two openings, puts its walls at x = -7 and 7, with z = 11.
      const Spot along{{(i + 0.5f) * length - span / 2, 0, plan.footprint[1 - side % 2] / 2}};
      visit(Spot{Vec3(0), 90.0f * side} * along, length, holes[i]);
    }
  }
}

/// The gables in the walls' colour and, over them, slabs laid in `courses` rows of alternating shade.
void AddRoof(MeshBuilder& mesh, const Plan& plan, int courses) {
  // From here on x runs across the ridge and y along it. A cottage of 28 by 22 with its ridge
  // along x has half = (11, 14).
  const Vec2 half = (plan.ridgeAlongX ? Vec2(plan.footprint.y, plan.footprint.x) : plan.footprint) / 2.0f;
  const auto point = [&](Vec2 share, float side) { return Vec2(side * share.x * (half.x + 0.4f), share.y); };
  mesh.Push({0, plan.height, 0}, {0, plan.ridgeAlongX ? 90 : 0, 0});

  std::vector<Vec2> gable;
  for (const Vec2 share : plan.roofLine) gable.push_back(point(share, -1));
  // Comes down the other side from the point below the ridge, so that the ridge is not repeated.
  // The cottage gives (-11.4, 0), (0, 8), (11.4, 0).
  for (std::size_t i = plan.roofLine.size() - 1; i-- > 0;) gable.push_back(point(plan.roofLine[i], 1));
  mesh.Slot(kWallSlot).Paint(kWhite.Shaded(0.95f)).Prism(gable, -half.y - 0.4f, half.y + 0.4f).Slot(kRoofSlot);

  const Vec2 thick(0, 0.9f);
  for (const float side : {-1.0f, 1.0f}) {
    for (std::size_t i = 1; i < plan.roofLine.size(); ++i) {
      const Vec2 top = point(plan.roofLine[i], side);
      Vec2 bottom = point(plan.roofLine[i - 1], side);
      // Only the lowest slope is lengthened, along its own direction, to overhang the wall.
      if (i == 1) bottom += glm::normalize(bottom - top) * kEaves;
      for (int row = 0; row < courses; ++row) {
        // Courses only divide a slope into strips and do not change its outline, so one course
        // serves for collision and distant views.
        const Vec2 a = glm::mix(bottom, top, float(row) / courses), b = glm::mix(bottom, top, (row + 1.0f) / courses);
        mesh.Paint(kWhite.Shaded(row % 2 ? 0.92f : 1));
        mesh.Prism(std::array{a, a + thick, b + thick, b}, -half.y - kEaves, half.y + kEaves);
      }
    }
  }
  // Callers go on adding parts after this, so both the transform and the trim slot are put back.
  mesh.Pop().Slot(kTrimSlot);
}

void AddChimney(MeshBuilder& mesh, const Plan& plan) {
  // The shaft is 7 high and hangs down from its top. On the cottage it spans 13.5 to 20.5, so its
  // foot is hidden beneath the slope behind the ridge.
  const Vec3 top(plan.footprint.x * 0.28f, plan.height + plan.roofLine.back().y + 2.5f, -3.5f);
  mesh.Paint(kRed.Shaded(0.8f)).Box(top - kUp * 3.5f, {2.8f, 7, 2.8f}).Paint(kStone).Box(top, {3.4f, 0.7f, 3.4f});
}

void AddAwning(MeshBuilder& mesh, const Plan& plan) {
  constexpr int kStripes = 13;
  const float width = (plan.footprint.x - 2) / kStripes;
  for (int i = 0; i < kStripes; ++i) {
    mesh.Paint(i % 2 ? kChalk : kRed);
    // An odd number of stripes puts the middle one at x = 0 and makes both ends red.
    mesh.Box({(i - kStripes / 2) * width, 9.3f, plan.footprint.y / 2 + 2.4f}, {width, 0.3f, 4.8f}, {32, 0, 0});
  }
}

void AddLoftHatches(MeshBuilder& mesh, const Plan& plan) {
  // One box runs through the whole building to show at both gables. The dark one is 0.2 longer, so
  // it stands out from the chalk surround at each end.
  const float depth = plan.footprint.y + 1;
  mesh.Paint(kChalk).Box({0, plan.height + 4.4f, 0}, {6.4f, 5.4f, depth});
  mesh.Paint(kDarkTimber).Box({0, plan.height + 4.4f, 0}, {5.2f, 4.2f, depth + 0.2f});
}

void BuildFrame(const Plan& plan, BuildingModel& model) {
  MeshBuilder mesh;
  const Vec3 size(plan.footprint.x, plan.height, plan.footprint.y);
  // The floor slab has to be the first block, as the next line reads it back by index. Its top is
  // at kFloor: the centre is 1 below that and it is 2 thick.
  model.frameBlocks.push_back({{0, kFloor - 1, 0}, {size.x + 1.4f, 2, size.z + 1.4f}});
  mesh.Paint(plan.floor).Box(model.frameBlocks[0].center, model.frameBlocks[0].size).Paint(kChalk);
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    const Block post{Vec3(corner.x, 1, corner.y) * size / 2.0f, {1.4f, size.y, 1.4f}};
    model.frameBlocks.push_back(post);
    mesh.Box(post.center, post.size);
  }
  mesh.Box({0, size.y - 0.2f, 0}, {size.x + 1.2f, 0.5f, size.z + 1.2f});
  plan.decorate(mesh, plan);
  AddRoof(mesh, plan, 4);
  model.frame = mesh.Build();

  MeshBuilder shape;
  AddRoof(shape, plan, 1);
  model.roofShape = shape.Build();
}

void BuildDistantMeshes(const Plan& plan, BuildingModel& model) {
  MeshBuilder mesh;
  mesh.Slot(kWallSlot).Box({0, plan.height / 2, 0}, {plan.footprint.x, plan.height, plan.footprint.y});
  AddRoof(mesh, plan, 1);
  // The small mesh is taken midway. The same builder then goes on, so the medium one also has the
  // decoration and flat panes for the openings.
  model.small = mesh.Build();

  plan.decorate(mesh, plan);
  ForEachOuterWall(plan, [&](Spot spot, float, const Opening& hole) {
    const auto addPane = [&](Color color, float margin, float z) {
      const float x = hole.width / 2 + margin, low = hole.bottom - margin, high = hole.top + margin;
      mesh.Paint(color).Quad({x, low, z}, {x, high, z}, {-x, high, z}, {-x, low, z});
    };
    mesh.Push(spot.position, {0, spot.yaw, 0});
    // Nothing is cut out of the plain box. The pale pane lies 0.1 in front of it and the dark one
    // 0.2, so they do not flicker against each other, and the margin of 0.5 shows as a frame.
    addPane(kChalk, 0.5f, 0.1f);
    addPane(kCharcoal.Shaded(1.6f), 0, 0.2f);
    mesh.Pop();
  });
  model.medium = mesh.Build();
}

BuildingModel Raise(const Plan& plan) {
  BuildingModel model{plan.footprint};
  ForEachOuterWall(plan, [&](Spot spot, float length, const Opening& hole) {
    model.walls.push_back(MakeWall(spot, length, plan.height, hole));
    // The hinge is at the left edge of the hole, on the wall's inner face and at floor height, so
    // a leaf reaching 6 along +x fills the doorway.
    if (hole.hasDoor) model.hinges.push_back(spot * Spot{{-hole.width / 2, kFloor, -kThickness / 2}});
  });
  if (plan.partitionX) {
    // Shortened by one wall thickness to end at the inner faces of the outer walls. It counts
    // towards the limit of eight walls, which the shop reaches with seven outer ones.
    model.walls.push_back(MakeWall({{*plan.partitionX, 0, 0}, 90}, plan.footprint.y - kThickness, plan.height, kArch));
  }
  BuildFrame(plan, model);
  BuildDistantMeshes(plan, model);

  MeshBuilder whole;
  whole.Append(*model.frame);
  // Wall meshes are built about their own origin, so each is moved to its spot; the frame is
  // already in place. This needs the frame and all walls finished.
  for (const auto& wall : model.walls) whole.Push(wall.spot.position, {0, wall.spot.yaw, 0}).Append(*wall.mesh).Pop();
  model.whole = whole.Build();
  return model;
}

constexpr Spot At(float x, float z, float yaw = 0) { return {{x, kFloor, z}, yaw}; }

BuildingModel Cottage() {
  BuildingModel model = Raise({.footprint = {28, 22},
                               .height = 10,
                               .sides = {{{kWindow, kDoor}, {kWindow}, {kWindow, kWindow}, {kWindow}}},
                               .roofLine = {{1, 0}, {0, 8}},
                               .ridgeAlongX = true,
                               .floor = kTimber,
                               .decorate = AddChimney});
  // The shelf stands against the back wall between its two windows, whose holes start 4.7 from the
  // middle.
  model.furniture = {{BreakableKind::Table, At(-8.5f, 6)}, {BreakableKind::TallShelf, At(0, -9.3f)}};
  model.boxSpots = {At(-10, -7, 45)};
  model.lootSpots = {At(9, -5), At(0, -2), At(-7, 0)};
  return model;
}

BuildingModel Shop() {
  BuildingModel model = Raise({.footprint = {39, 24},
                               .height = 12,
                               .sides = {{{kShopWindow, kDoor, kShopWindow}, {kWindow}, {kDoor, kWindow}, {kWindow}}},
                               .partitionX = -8,
                               .roofLine = {{1, 0}, {0, 6}},
                               .ridgeAlongX = true,
                               .floor = kPaving,
                               .decorate = AddAwning});
  model.furniture = {{BreakableKind::TallShelf, At(-1, -10.3f)},
                     {BreakableKind::LowShelf, At(13, 10.3f, 180)},
                     {BreakableKind::Table, At(-14.5f, 8)}};
  model.boxSpots = {At(-15, -8, 30)};
  model.lootSpots = {At(-14, 0), At(2, -3), At(12, 3)};
  return model;
}

BuildingModel Warehouse() {
  BuildingModel model = Raise({.footprint = {34, 46},
                               .height = 14,
                               .sides = {{{kGate}, {kHighWindow, kDoor}, {kGate}, {kHighWindow, kHighWindow}}},
                               .roofLine = {{1, 0}, {0.6f, 7.5f}, {0, 11}},
                               .ridgeAlongX = false,
                               .floor = kStone,
                               .decorate = AddLoftHatches});
  // The tall shelves fit under the windows of the left wall, which start at 8, while a shelf's
  // solid block ends at 6.8.
  model.furniture = {{BreakableKind::TallShelf, At(-15.3f, -6, 90)},
                     {BreakableKind::TallShelf, At(-15.3f, 6, 90)},
                     {BreakableKind::LowShelf, At(15.3f, 8, -90)},
                     {BreakableKind::Table, At(-4, 0, 90)}};
  model.boxSpots = {At(-12.5f, -18), At(12.5f, 18, 180)};
  model.lootSpots = {At(-11, 16), At(5, 6), At(4, -14), At(-10, 0), At(11, -2)};
  return model;
}

MeshRef BuildDoorLeaf() {
  constexpr Vec2 kSize = BuildingModel::kDoorSize;
  MeshBuilder mesh;
  // Centred at half its size, so the hinge edge lies on x = 0 and turning the leaf about its
  // origin swings it like a door.
  mesh.Paint(kDarkTimber).Box({kSize / 2.0f, 0}, {kSize, 0.35f});
  mesh.Paint(kTimber).Box({3, 2.1f, 0}, {4.2f, 2.6f, 0.45f}).Paint(kGlass).Box({3, 5.6f, 0}, {3.4f, 2, 0.45f});
  return mesh.Paint(kYellow).Box({5.3f, 3.7f, 0}, {0.4f, 0.4f, 1}).Build();
}

}  // namespace

const BuildingModel& ModelOf(BuildingKind kind) {
  // The order must follow BuildingKind, whose value is the index.
  static const BuildingModel kModels[] = {Cottage(), Shop(), Warehouse()};
  return kModels[static_cast<int>(kind)];
}

const MeshRef& DoorLeaf() {
  static const MeshRef kLeafMesh = BuildDoorLeaf();
  return kLeafMesh;
}

}  // namespace zd
