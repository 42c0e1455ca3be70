/*
 * Builds the plain tier of the island on one client and checks that it can be played on: floors,
 * fence, loot, doors, breakable walls and trees, zip lines, flowers and the levels of detail.
 * IslandLayout is the plan: tests take places and names from it and then find the built objects by
 * name. They probe them with rays, lines or a walking controller, or ask what is drawn. Each test
 * gets a newly built island and may wreck it. Changes that take time need Wait before they can be
 * checked. The map test at the end compares the picture with the plan and needs no scene.
 */
#include <gtest/gtest.h>

#include "content/island/Island.h"
#include "content/island/IslandLayout.h"
#include "content/island/IslandMap.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Client.h"
#include "world/breakable/Breakage.h"
#include "world/breakable/DamageTree.h"
#include "world/breakable/MasterWallScript.h"
#include "world/detail/LodForHouses.h"
#include "world/fixtures/DoorScript.h"
#include "world/fixtures/ZipLine.h"

namespace zd {
namespace {

class Island : public testing::Test {
 protected:
  // The body runs after all members are initialised, so the camera object exists before the island
  // is built. The short wait gives the new components their first ticks.
  Island() {
    client.scene.Build([this] { BuildIsland(client.scene, IslandTier::Plain); });
    camera.Add<Camera>();
    Wait(0.1f);
  }

  void Wait(float seconds) {
    for (int i = 0; i < RoundToInt(seconds / 0.05f); ++i) client.Tick(0.05f);
  }
  // Where the ray meets nothing, the result is so low that any comparison with an expected height
  // fails.
  float FloorBelow(Vec3 point) {
    const auto hit = physics.Raycast(point, -kUp, 2000);
    return hit ? hit->point.y : -1e9f;
  }
  static bool Shows(const Object& object) { return object.Get<MeshRenderer>().IsRunning(); }
  // The result is dereferenced unchecked, so the layout must hold at least one door of each kind.
  const IslandLayout::Door& FirstDoor(bool closedAt180) const {
    return *std::ranges::find(layout.doors, closedAt180, &IslandLayout::Door::closedAt180);
  }

  const IslandLayout& layout = IslandLayout::Get();
  // Must stay above physics and camera, which are both taken from it during initialisation.
  Client client;
  Physics& physics = client.Get<Physics>();
  Object& camera = client.scene.Create("Camera").SetTag("MainCamera");
};

TEST_F(Island, HasAFloorWhereverTheRulesPutAPlayer) {
  // Walks a grid of 31 places along x, 6.7 apart, in three lines along z; all must have the same
  // floor at -15.2.
  for (float x = 1823.9f; x <= 2025; x += 6.7f) {
    for (const float z : {704.0f, 728.0f, 752.8f}) EXPECT_NEAR(FloorBelow({x, 10, z}), -15.2f, 0.01f) << x << " " << z;
  }
  // These two points lie a tenth of a unit above their floor.
  for (const Vec3 parked : {Vec3(1360, 33.9f, 6958), Vec3(2022, 33.9f, 7605)}) {
    EXPECT_NEAR(FloorBelow(parked), 33.8f, 0.01f);
  }
  // Beyond the island a ray from high up must still end on something, at -24.
  for (const Vec3 atSea : {Vec3(3150, 800, -300), Vec3(-900, 800, 2500)}) EXPECT_NEAR(FloorBelow(atSea), -24, 0.1f);
  // The zones are given relative to (1640, 300): (868, 542) is tested at (2508, 842).
  for (const Vec2 zone : {Vec2(868, 542), Vec2(583, -1660), Vec2(-11, -1833), Vec2(-950, -1444), Vec2(-252, 623)}) {
    EXPECT_GT(layout.OnGround(zone + Vec2(1640, 300)).y, -10);
  }
}

TEST_F(Island, TheFenceHoldsTheWaitingAreaUntilItIsDestroyed) {
  const Vec3 start(1924, 20, 728);
  for (const Vec3 way : {kRight, -kRight, kForward, -kForward}) {
    // From the middle, the first thing hit in each of the four directions must be a part of the
    // fence; value() throws if a ray meets nothing at all.
    EXPECT_EQ(physics.Raycast(start, way, 130).value().object->Parent()->Name(), "Gedar");
  }
  client.scene.Find("Gedar")->Destroy();
  // The fence's colliders must be gone from the physics before the next ray is cast.
  Wait(0.1f);
  EXPECT_FALSE(physics.Raycast(start, kForward, 60));
}

TEST_F(Island, EveryNameOnTheNetworkIsUnique) {
  // Doors and breakable things are changed by name alone, as with DoorScript::ChangeNamed and
  // BreakByKind, so a second object of the same name could be hit in place of the first.
  const auto expectUnique = [&](const Component& c) { EXPECT_EQ(client.scene.Named(c.Self().Name()).size(), 1u); };
  client.scene.ForEach<DamageTree>(expectUnique);
  client.scene.ForEach<MasterWallScript>(expectUnique);
  client.scene.ForEach<DoorScript>(expectUnique);
}

TEST_F(Island, LootLiesOnAFloorWithRoomAroundIt) {
  for (const auto* spots : {&layout.boxSpots, &layout.lootSpots}) {
    for (const Spot& spot : *spots) {
      const Vec3 above = spot.position + kUp * 1.5f;
      // The ray starts 5.5 above the spot and must come down at its very height, so nothing hangs
      // over the loot within that distance.
      EXPECT_NEAR(FloorBelow(above + kUp * 4.0f), spot.position.y, 0.05f);
      for (const Vec3 way : {kRight, -kRight, kForward, -kForward}) EXPECT_FALSE(physics.Raycast(above, way, 2));
    }
  }
}

TEST_F(Island, EveryDoorStopsAWalkerUntilItIsOpened) {
  auto& walker = client.scene.Create("Walker").Add<CharacterController>();
  const auto getsIn = [&](const IslandLayout::Door& door) {
    // A hinge's forward direction points out of the house.
    const Vec3 inwards = door.hinge.Rotation() * -kForward;
    walker.Self().SetPosition(door.threshold - inwards * 7.0f);
    // 45 steps of 0.3 cover 13.5. From 7 in front of the door, a free way ends 6.5 behind the
    // threshold, and 5 is asked for. The small drop in each step keeps the walker on the floor.
    for (int step = 0; step < 45; ++step) walker.Move(inwards * 0.3f - kUp * 0.2f);
    return glm::dot(walker.Self().Position() - door.threshold, inwards) > 5;
  };
  for (const IslandLayout::Door& door : layout.doors) {
    // Each door is tried shut first and only then set in motion.
    EXPECT_FALSE(getsIn(door)) << door.name;
    DoorScript::ChangeNamed(client.scene, door.name);
  }
  // Long enough for all the doors to finish swinging.
  Wait(2.5f);
  for (const IslandLayout::Door& door : layout.doors) EXPECT_TRUE(getsIn(door)) << door.name;
}

TEST_F(Island, APlainDoorSwingsOpenTo130AndOneHungFromTheOtherJambTo70) {
  constexpr struct {
    bool closedAt180;
    float shut, open;
  } kCases[] = {{false, 0, 130}, {true, 180, 70}};
  for (const auto& [closedAt180, shut, open] : kCases) {
    const IslandLayout::Door& door = FirstDoor(closedAt180);
    const Object& leaf = *client.scene.Find(door.name);
    const auto yaw = [&] { return ToEuler(leaf.LocalRotation()).y; };
    // DeltaAngle measures around the circle, so a yaw read as -180 still matches a shut angle of
    // 180.
    EXPECT_NEAR(DeltaAngle(shut, yaw()), 0, 0.5f) << door.name;
    DoorScript::ChangeNamed(client.scene, door.name);
    Wait(0.1f);
    // On its way from shut, not there at once.
    EXPECT_GT(std::abs(DeltaAngle(shut, yaw())), 5) << door.name;
    EXPECT_GT(std::abs(DeltaAngle(open, yaw())), 5) << door.name;
    // 2.5 s after the call the leaf is at rest at its open angle.
    Wait(2.4f);
    EXPECT_NEAR(DeltaAngle(open, yaw()), 0, 0.5f) << door.name;
  }
}

TEST_F(Island, ADoorShutInMidSwingEndsUpShutAndSolidWhicheverJambItHangsFrom) {
  for (const IslandLayout::Door& door : {FirstDoor(false), FirstDoor(true)}) {
    // The line of sight runs through the middle of the doorway at a height of 3, from one unit
    // outside to one inside.
    const Vec3 outwards = door.hinge.Rotation() * kForward, middle = door.threshold + kUp * 3.0f;
    DoorScript::ChangeNamed(client.scene, door.name);
    Wait(1.9f);
    // The second change, 1.9 s after the first, turns the door back.
    DoorScript::ChangeNamed(client.scene, door.name);
    Wait(0.4f);
    // While the leaf swings back, the doorway does not block the line; it is solid again only once
    // shut.
    EXPECT_FALSE(physics.Linecast(middle + outwards, middle - outwards)) << door.name;
    Wait(2);
    EXPECT_TRUE(physics.Linecast(middle + outwards, middle - outwards)) << door.name;
    // Shut means 180 for a leaf hung from the other jamb, so going back to 0 for every door would
    // leave that one wrong.
    const float shut = door.closedAt180 ? 180 : 0;
    EXPECT_NEAR(DeltaAngle(shut, ToEuler(client.scene.Find(door.name)->LocalRotation()).y), 0, 0.5f) << door.name;
  }
}

TEST_F(Island, ShopsHaveTheirOwnDoorsAndStandInsGoAtFirstUse) {
  const auto isShop = [&](const IslandLayout::Door& door) {
    return layout.houses[door.house].kind == BuildingKind::Shop;
  };
  const IslandLayout::Door& shopDoor = *std::ranges::find_if(layout.doors, isShop);
  const IslandLayout::Door& houseDoor = *std::ranges::find_if(layout.doors, std::not_fn(isShop));
  for (const IslandLayout::Door* door : {&shopDoor, &houseDoor}) {
    const Object& leaf = *client.scene.Find(door->name);
    EXPECT_EQ(leaf.Get<DoorScript>().IsDoorShop, door == &shopDoor);
    // A shop's leaf is drawn from the start. A house's own leaf is not; a child of it is drawn in
    // its place until the first use.
    EXPECT_EQ(leaf.Get<MeshRenderer>().IsEnabled(), door == &shopDoor);
    DoorScript::ChangeNamed(client.scene, door->name);
    // The exchange happens with the call itself; no frame passes in between.
    EXPECT_TRUE(leaf.Get<MeshRenderer>().IsEnabled()) << door->name;
    for (const Object* child : leaf.Children()) {
      if (const auto* standIn = child->Find<MeshRenderer>()) {
        EXPECT_FALSE(standIn->IsEnabled()) << door->name;
      }
    }
  }
}

TEST_F(Island, FallenWallsLeaveGapsAndTheRestOfTheHouseStands) {
  const Object& house = *client.scene.Find("House 1");
  // The house's children begin with its walls in the order of the model, so child 3 is compared
  // with wall 3 below.
  Object &first = *house.Children()[0], &second = *house.Children()[2], &third = *house.Children()[3];
  // A point on the first wall in the wall's own space; the line through it goes from 2 in front to
  // 2 behind.
  const Vec3 pier = first.TransformPoint({5.5f, 5, 0}), outwards = first.Forward() * 2.0f;
  auto& piece = physics.Linecast(pier + outwards, pier - outwards).value().object->Get<ChildWallScript>();
  // The piece gives way at the third hit of 50. MathDamage only reports that; the fall itself is a
  // call of its own.
  EXPECT_FALSE(piece.MathDamage(50));
  EXPECT_FALSE(piece.MathDamage(50));
  EXPECT_TRUE(piece.MathDamage(50));
  piece.Destorythis();
  EXPECT_TRUE(BreakByKind(client.scene, second.Name(), "Wall"));
  Wait(10);

  EXPECT_FALSE(physics.Linecast(pier + outwards, pier - outwards));
  // The mesh of the whole house is no longer drawn once walls have fallen. The remaining walls and
  // the frame are drawn by themselves instead.
  EXPECT_FALSE(Shows(first) || Shows(second) || Shows(*house.FindChild("AllParts")));
  EXPECT_TRUE(Shows(third) && Shows(*house.FindChild("Frame")));
  EXPECT_EQ(third.Get<MeshRenderer>().mesh, ModelOf(layout.houses[1].kind).walls[3].mesh);
}

TEST_F(Island, AHouseLosesDetailWithDistanceAndARuinKeepsItsFurniture) {
  const Object& intact = *client.scene.Find("House 0")->FindChild("AllParts");
  const auto& detail = intact.Get<LodForHouses>();
  const Object& furniture = *detail.OthersthingsInHouses.at(0);
  // Goes from middle to near to far, so every level must be switched off again as well as on.
  for (const float distance : {350.0f, 150.0f, 600.0f}) {
    camera.SetPosition(intact.Position() + kUp * distance);
    Wait(8);
    EXPECT_EQ(Shows(intact), distance == 150);
    EXPECT_EQ(Shows(*detail.MediemMesh), distance == 350);
    EXPECT_EQ(Shows(*detail.SmallMesh), distance == 600);
    EXPECT_EQ(furniture.IsActive(), distance == 150);
  }
  // The camera is still 600 away, where the furniture had been put out of sight. Breaking a wall
  // must bring it back despite the distance.
  BreakByKind(client.scene, "House 0 Wall 0", "Wall");
  Wait(8);
  EXPECT_TRUE(furniture.IsActive());
}

TEST_F(Island, ATreeKeepsItsNotchAndFallsOnTheFifthHit) {
  const auto plan = std::ranges::find(layout.breakables, BreakableKind::Pine, &IslandLayout::Breakable::kind);
  // A handle and not a reference, since the tree is destroyed in this test and the handle then
  // reads as false.
  const Handle<Object> tree = client.scene.Find(plan->name);
  auto& damage = tree->Get<DamageTree>();
  for (int hit = 0; hit < 4; ++hit) EXPECT_FALSE(damage.GetDamage(0.1f));
  camera.SetPosition(tree->Position());
  // Long after the fourth hit the real tree is shown, upright, and the temporary one is not.
  Wait(23);
  EXPECT_TRUE(Shows(*tree));
  EXPECT_FALSE(Shows(*damage.TempTree));
  EXPECT_NEAR(Angle(tree->Up(), kUp), 0, 0.1f);

  // The fifth hit reports the end, and the caller then has to bring the tree down.
  EXPECT_TRUE(damage.GetDamage(0.1f));
  damage.DestoryThis();
  Wait(0.8f);
  EXPECT_FALSE(tree);
}

TEST_F(Island, ZipLinesRunClearAndEndAwayFromThePadBack) {
  const std::vector<Object*> pads = client.scene.FindAllWithTag("ZipPoint");
  // Each line has two pads, so it can be ridden from either end.
  ASSERT_EQ(pads.size(), 2 * layout.zipLines.size());
  for (const Object* pad : pads) {
    const auto& ride = pad->Get<ZipPointASc>();
    EXPECT_FALSE(physics.Linecast(ride.StartLine, ride.EndLine));
    // The way must be clear 4.7 above the line too, not just along it.
    EXPECT_FALSE(physics.Linecast(ride.StartLine + kUp * 4.7f, ride.EndLine + kUp * 4.7f));
    // All pads are compared, this one included: a ride ends more than 6 away, measured on the
    // flat, from any pad that could carry the player back.
    for (const Object* other : pads) EXPECT_GT(glm::length(Flat(other->Position() - ride.EndLine)), 6);
  }
}

TEST_F(Island, FlowersAreSownOnOpenGroundAndTheSowersLeave) {
  Wait(8);
  // The sowers remove themselves once their work is done.
  EXPECT_FALSE(client.scene.Find("Sower"));
  const auto tufts = client.scene.Named("Grass(Clone)");
  EXPECT_EQ(tufts.size(), 4 * 11u);
  // All tufts lie at the height of the airstrip, so none has landed on a roof or in a hollow.
  for (const Object* tuft : tufts) EXPECT_NEAR(tuft->Position().y, IslandLayout::kAirstripHeight, 0.1f);
}

TEST(IslandMap, ShowsThingsWhereTheyStand) {
  const auto at = [](Vec3 point) {
    // The width scales both coordinates, which takes the map to be square.
    const glm::ivec2 pixel(IslandMapUv(point) * static_cast<float>(IslandMap()->width));
    return IslandMap()->At(pixel.x, pixel.y);
  };
  EXPECT_GT(at({3300, 0, -300}).b, 150);
  for (const IslandLayout::House& house : IslandLayout::Get().houses) {
    // Houses and shops show as strongly red pixels at their spots; a warehouse must not.
    EXPECT_EQ(at(house.spot.position).r > 200, house.kind != BuildingKind::Warehouse);
  }
}

}  // namespace
}  // namespace zd
