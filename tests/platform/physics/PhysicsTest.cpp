/*
 * Builds small scenes on the shared fixture and checks queries, trigger events and rigid bodies
 * against geometry that can be worked out by hand. Queries are made straight after a scene
 * changes, mostly without a tick, while events need frames: a listener component on an object
 * appends what it is told to a list, and a helper runs three frames and takes that list away.
 * Objects are told apart by name in those lists, so the names given at creation are part of what
 * is expected.
 */
#include <gmock/gmock.h>

#include "platform/geometry/MeshBuilder.h"
#include "platform/physics/Playground.h"
#include "platform/physics/RigidBody.h"

namespace zd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Entries keep the order in which events came, so a test can tell the first hit from the last.
// Stays are counted apart, since they repeat frame after frame and would swamp the list.
struct Witness final : Component {
  void OnTriggerEnter(Object& other) override { seen.push_back("enter " + other.Name()); }
  void OnTriggerStay(Object&) override { ++stays; }
  void OnTriggerExit(Object& other) override { seen.push_back("exit " + other.Name()); }
  void OnCollisionEnter(const Collision& collision) override { seen.push_back("hit " + collision.other.Name()); }

  std::vector<std::string> seen;
  int stays = 0;
};

class World : public Playground {
 protected:
  std::string NameAhead(Vec3 from, const RayFilter& filter = {}) {
    const std::optional<RayHit> hit = physics.Raycast(from, kForward, 500, filter);
    return hit ? hit->object->Name() : "nothing";
  }

  // Empties the list as it returns it, so a second call reports just what happened since the
  // first. The stay count is kept, and so are the lists of other witnesses, though the frames run
  // here fill them too.
  std::vector<std::string> News(Witness& witness) {
    Run(3 * kFrame);
    return std::exchange(witness.seen, {});
  }

  RigidBody& AddBall(Vec3 position, Vec3 velocity) {
    Object& ball = client.scene.Create("Ball", position);
    RigidBody& body = ball.Add<RigidBody>();
    ball.Add<SphereCollider>(0.2f);
    body.velocity = velocity;
    return body;
  }
};

TEST_F(World, RaysAndSpheresFindEveryShapeWhereItsObjectPutsIt) {
  const CollisionMeshRef cube = CollisionMesh::From(MeshBuilder().Box(Vec3(0), Vec3(2)).Build());
  const std::function<void(Object&)> shapes[] = {
      [](Object& object) { object.Add<BoxCollider>(Vec3(2)); },
      [](Object& object) { object.Add<SphereCollider>(1); },
      [](Object& object) { object.Add<CapsuleCollider>(1, 5); },
      [](Object& object) { object.Add<CylinderCollider>(1, 5); },
      [&](Object& object) { object.Add<MeshCollider>(cube); },
  };
  Vec3 place(2000, 10, 3000);
  for (const auto& addShape : shapes) {
    Object& object = client.scene.Create("Thing", place += kRight * 50.0f, Euler(0, 90, 0));
    addShape(object.SetLocalScale(Vec3(3)));
    const std::optional<RayHit> hit = physics.Raycast(place - kForward * 4000.0f, kForward, 5000);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &object);
    EXPECT_NEAR(hit->distance, 3997, 0.01f);
    EXPECT_LT(Angle(hit->normal, -kForward), 1);
    EXPECT_FALSE(physics.Linecast(place + Vec3(3.1f, 0, -9), place + Vec3(3.1f, 0, 9)));
    EXPECT_EQ(physics.OverlapSphere(place + kForward * 22.9f, 20).size(), 1u);
    EXPECT_THAT(physics.OverlapSphere(place + kForward * 23.1f, 20), IsEmpty());
  }
}

TEST_F(World, RaysMeetTheTerrainAtTheHeightThatCharactersStandOn) {
  const HeightfieldRef hills = AddHills();
  for (int i = 0; i < 600; ++i) {
    const Vec3 aim(client.random.Float(-150, 150), 0, client.random.Float(-150, 150));
    // Offsets from the aim to the ray's start. The hills lie between heights 10 and 30, so a start
    // at 40 or more is above them and the aim at height 0 is below them.
    const Vec3 slants[] = {
        {0, 50, 0}, {client.random.Float(-900, 900), 400, client.random.Float(-900, 900)}, {0, 40, 40}};
    const std::optional<RayHit> hit = physics.Raycast(aim + slants[i % 3], -slants[i % 3], 5000);
    ASSERT_TRUE(hit) << i;
    ASSERT_NEAR(hit->point.y, hills->HeightAt(hit->point.x, hit->point.z), 0.02f);
  }
}

TEST_F(World, RaysSkipTriggersTheCasterAndWhatHasGone) {
  Object& caster = AddCharacter({0, -2, 0}).Self();
  caster.AddChild("Gun", {0, 2, 3}).Add<BoxCollider>();
  AddBox("Trigger", {0, 0, 5}, Vec3(1)).Get<BoxCollider>().isTrigger = true;
  Object& hinge = client.scene.Create("Hinge", {-2, 0, 10});
  // The hinge's offset cancels the door's, which puts the door across the ray at x 0, reaching
  // from -2 to 2. Turning the hinge by 90 degrees lines the door up with x -2 and clears the way
  // to the wall.
  hinge.AddChild("Door", {2, 0, 0}).Add<BoxCollider>(Vec3(4, 6, 0.2f));
  Object& wall = AddBox("Wall", {0, 0, 20}, Vec3(4)).SetLayer(3);

  EXPECT_EQ(NameAhead(Vec3(0)), "Gun");
  EXPECT_EQ(NameAhead(Vec3(0), {&caster}), "Door");
  EXPECT_EQ(NameAhead(Vec3(0), {.layers = 1 << 3}), "Wall");
  hinge.Rotate({0, 90, 0});
  EXPECT_EQ(NameAhead(Vec3(0), {&caster}), "Wall");
  EXPECT_EQ(NameAhead({-2, 0, 0}), "Door");
  wall.SetActive(false);
  EXPECT_EQ(NameAhead(Vec3(0), {&caster}), "nothing");
  wall.SetPosition({50, 0, 20}).SetActive(true);
  EXPECT_EQ(NameAhead({50, 0, 0}), "Wall");
  wall.Destroy();
  Run(kFrame);
  EXPECT_EQ(NameAhead({50, 0, 0}), "nothing");
}

// The scaled cylinder has a radius of 2400. At (1700, 1700) the player is 2404 from its axis and
// outside, at (1696, 1696) 2398.5 and inside. Shrinking the zone to 2390 leaves him out, and
// moving it by 20 brings the distance down to about 2384, so he is in again without having moved
// himself.
TEST_F(World, AHugeZoneReportsTeleportsAndItsOwnShrinkingAndMoving) {
  Object& zone = client.scene.Create("Zone").SetLocalScale({2400, 1000, 2400});
  zone.Add<CylinderCollider>(1, 2).isTrigger = true;
  Witness& ofZone = zone.Add<Witness>();
  Object& player = AddCharacter({1000, 850, 1000}).Self();
  Witness& ofPlayer = player.Add<Witness>();

  EXPECT_THAT(News(ofPlayer), ElementsAre("enter Zone"));
  EXPECT_THAT(ofZone.seen, ElementsAre("enter Character"));
  // Of the three frames run, the first brings the enter and the other two a stay each.
  EXPECT_EQ(ofPlayer.stays, 2);
  player.SetPosition({1700, 0, 1700});
  EXPECT_THAT(News(ofPlayer), ElementsAre("exit Zone"));
  player.SetPosition({1696, 0, 1696});
  EXPECT_THAT(News(ofPlayer), ElementsAre("enter Zone"));
  zone.SetLocalScale({2390, 1000, 2390});
  EXPECT_THAT(News(ofPlayer), ElementsAre("exit Zone"));
  zone.SetPosition({20, 0, 0});
  EXPECT_THAT(News(ofPlayer), ElementsAre("enter Zone"));
}

TEST_F(World, ACarriedTriggerMeetsOthersOnlyAndVanishesWithoutAnExit) {
  Object& carrier = AddCharacter(Vec3(0)).Self();
  Object& hurt = carrier.AddChild("Hurt");
  hurt.Add<SphereCollider>(4).isTrigger = true;
  Witness& ofCarrier = carrier.Add<Witness>();
  Witness& ofFriend = AddCharacter({20, 0, 0}).Self().Add<Witness>();

  EXPECT_THAT(News(ofFriend), IsEmpty());
  // This leaves the two 3 apart, within the trigger's radius of 4; before, they were 20 apart.
  carrier.SetPosition({17, 0, 0});
  EXPECT_THAT(News(ofFriend), ElementsAre("enter Hurt"));
  hurt.SetActive(false);
  EXPECT_THAT(News(ofFriend), IsEmpty());
  hurt.SetActive(true);
  EXPECT_THAT(News(ofFriend), ElementsAre("enter Hurt"));
  hurt.Destroy();
  EXPECT_THAT(News(ofFriend), IsEmpty());
  // This list is not emptied during the test, so it covers the whole of it: the carrier hears
  // nothing of the trigger that he carries.
  EXPECT_THAT(ofCarrier.seen, IsEmpty());
}

TEST_F(World, ThrownBallsLeaveTheThrowerAndStopAtThinWallsAndHills) {
  const HeightfieldRef hills = AddHills();
  AddCharacter({0, 38, 0});
  AddBox("Wall", {0, 30, 15}, {400, 100, 0.05f});
  for (int i = 0; i < 20; ++i) {
    RigidBody& ball = AddBall({0, 40, 0}, {client.random.Float(-5, 5), 0, client.random.Float(25, 60)});
    Witness& witness = ball.Self().Add<Witness>();
    Run(5);
    const Vec3 end = ball.Self().Position();
    ASSERT_LT(end.z, 15);
    ASSERT_GT(end.y, hills->HeightAt(end.x, end.z));
    ASSERT_GE(witness.seen.size(), 2u);
    // Being first in the list, this also proves that the ball did not hit the thrower, whose feet
    // are just 2 below its start.
    EXPECT_EQ(witness.seen[0], "hit Wall");
    EXPECT_EQ(witness.seen.back(), "hit Hills");
    ball.Self().Destroy();
  }
}

// At 30 a second for 12 seconds the ball could roll 360 at most, so it cannot leave the floor,
// whose edge is 500 away.
TEST_F(World, ABallComesToRestAndFallsWhenItsFloorGoes) {
  Object& floor = AddFloor();
  RigidBody& ball = AddBall({0, 4, 0}, {0, 5, 30});
  Run(12);
  EXPECT_NEAR(ball.Self().Position().y, 0.2f, 0.05f);
  EXPECT_LT(glm::length(ball.velocity), 0.5f);
  floor.Destroy();
  Run(1);
  // After one second of free fall from rest, the speed has the same number as gravity.
  EXPECT_NEAR(ball.velocity.y, Physics::kGravity.y, 0.3f);
}

TEST_F(World, AWeightlessBodyObeysForcesAndReportsWhatItIsMovedThrough) {
  Witness& ofTarget = AddCharacter({0, 0, 30}).Self().Add<Witness>();
  RigidBody& rocket = AddBall({0, 2, 0}, Vec3(0));
  Witness& ofRocket = rocket.Self().Add<Witness>();
  rocket.useGravity = false;
  for (int i = 0; i < 10; ++i) {
    Run(kFrame);
    // A shift of 7 takes the rocket from 28 to 35, past the character at 30 without a stop near
    // him, so the hit has to come from the path between the two places.
    rocket.Self().Translate({0, 0, 7});
  }
  EXPECT_THAT(News(ofRocket), ElementsAre("hit Character"));
  EXPECT_THAT(ofTarget.seen, ElementsAre("hit Ball"));
  rocket.AddForce({500, 0, 0});
  Run(1);
  EXPECT_LT(glm::distance(rocket.Self().Position(), {10, 2, 70}), 0.01f);
}

}  // namespace
}  // namespace zd
