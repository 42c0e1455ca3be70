#include <deque>

#include "platform/geometry/MeshBuilder.h"
#include "platform/physics/Playground.h"

namespace zd {
namespace {

/// Runs each test with scenery made of box colliders, then of meshes.
class Character : public Playground, public testing::WithParamInterface<bool> {
 protected:
  void AddSolid(Vec3 position, Vec3 size, Vec3 angles = Vec3(0)) {
    if (!GetParam()) return void(AddBox("Box", position, size, angles));
    const MeshRef mesh = MeshBuilder().Box(Vec3(0), size).Build();
    client.scene.Create("Mesh", position, Euler(angles)).Add<MeshCollider>(CollisionMesh::From(mesh));
  }
  void AddGround() { AddSolid({0, -0.5f, 0}, {200, 1, 200}); }

  /// Moves as an avatar does, by the controller and by a direct shift. Returns the frames spent off the ground.
  int Walk(Vec3 velocity, float seconds, Vec3 shiftVelocity = Vec3(0)) {
    int airborne = 0;
    for (int i = RoundToInt(seconds / kFrame); i > 0; --i) {
      fallSpeed = (body.IsGrounded() ? 0 : fallSpeed) + 30 * kFrame;
      body.Self().Translate(shiftVelocity * kFrame);
      body.Move((velocity - kUp * fallSpeed) * kFrame);
      airborne += !body.IsGrounded();
    }
    return airborne;
  }

  void DropAt(Vec3 position) {
    body.SetEnabled(false);
    body.Self().SetPosition(position);
    body.SetEnabled(true);
    Walk(Vec3(0), 2);
    ASSERT_TRUE(body.IsGrounded());
  }

  Vec3 Feet() const { return body.Self().Position(); }

  CharacterController& body = AddCharacter({0, 0.1f, 0});
  float fallSpeed = 0;
};

INSTANTIATE_TEST_SUITE_P(, Character, testing::Bool(),
                         [](const auto& info) { return info.param ? "Meshes" : "Boxes"; });

TEST_P(Character, KeepsToHillsAndIsStoppedByAWallOnThem) {
  const HeightfieldRef hills = AddHills();
  AddSolid({150, 20, 0}, {0.1f, 60, 150});
  DropAt({-150, 35, -20});
  EXPECT_EQ(Walk({15, 0, 2}, 25, {6, 0, 0}), 0);
  EXPECT_NEAR(Feet().x, 149, 0.1f);
  EXPECT_NEAR(Feet().y, hills->HeightAt(Feet().x, Feet().z), 0.01f);
}

TEST_P(Character, ClimbsAndDescendsARampAtFullSpeedButNotASteepOne) {
  AddGround();
  AddSolid({0, 0, 10}, {10, 0.2f, 60}, {-40, 0, 0});
  AddSolid({30, 0, 10}, {10, 0.2f, 60}, {-65, 0, 0});
  DropAt({0, 1, 0});
  EXPECT_EQ(Walk({0, 0, 10}, 3), 0);
  EXPECT_NEAR(Feet().z, 30, 0.3f);
  EXPECT_NEAR(Feet().y, 17.2f, 0.5f);
  EXPECT_EQ(Walk({0, 0, -20}, 1.5f), 0);
  EXPECT_NEAR(Feet().y, 0, 0.05f);

  DropAt({30, 1, 0});
  EXPECT_EQ(Walk({0, 0, 10}, 3), 0);
  EXPECT_LT(Feet().y, 1);
}

TEST_P(Character, StepsOntoLowThingsOnly) {
  AddGround();
  float x = -80;
  for (const float speed : {2.0f, 20.0f}) {
    for (const float height : {0.2f, 0.6f, 0.95f, 1.3f, 3.0f}) {
      SCOPED_TRACE(testing::Message() << "height " << height << ", speed " << speed);
      AddSolid({x += 12, height / 2, 15}, {8, height, 20});
      DropAt({x, 1, 0});
      EXPECT_EQ(Walk({0, 0, speed}, 12 / speed), 0);
      EXPECT_NEAR(Feet().y, height < body.stepOffset ? height : 0, 0.05f);
    }
  }
}

TEST_P(Character, SlidesAlongAThinWallIntoACornerAndNoFurther) {
  AddGround();
  AddSolid({0, 5, 5}, {100, 10, 0.05f});
  AddSolid({20, 5, 0}, {0.05f, 10, 100});
  DropAt({0, 1, 0});
  EXPECT_EQ(Walk({10, 0, 20}, 1, {0, 0, 80}), 0);
  EXPECT_NEAR(Feet().x, 10, 0.2f);
  EXPECT_EQ(Walk({30, 0, 30}, 2, {40, 0, 40}), 0);
  EXPECT_LT(glm::distance(Feet(), {19.05f, 0, 4.05f}), 0.1f);
}

TEST_P(Character, NeverFallsThroughGroundAtSpeedOrWhenResized) {
  const HeightfieldRef hills = AddHills();
  AddSolid({0, 40, 0}, {100, 0.1f, 100});
  for (int i = 0; i < 200; ++i) {
    const bool overRoof = i % 2;
    body.Self().SetPosition({client.random.Float(-40, 40) + (overRoof ? 0 : 120), client.random.Float(60, 70),
                             client.random.Float(-40, 40)});
    body.radius = 0.33f, body.height = 1.08f, body.skinWidth = 1;
    for (int frame = 0; frame < 40; ++frame) body.Move(Vec3(3, -100, 0) * kFrame);
    body.radius = 0.91f, body.height = 4.24f, body.skinWidth = 0.08f;
    Walk(Vec3(0), 0.2f);
    ASSERT_TRUE(body.IsGrounded());
    ASSERT_NEAR(Feet().y, overRoof ? 40.05f : hills->HeightAt(Feet().x, Feet().z), 0.05f);
  }
}

TEST_P(Character, LeavesTheGroundByAJumpOrOverAnEdgeAndIsStoppedByACeiling) {
  AddGround();
  AddSolid({0, 7.05f, 0}, {10, 0.1f, 10});
  DropAt({0, 1, 0});
  body.Move({0, 5, 0});
  EXPECT_FALSE(body.IsGrounded());
  EXPECT_NEAR(Feet().y, 2.6f, 0.05f);

  DropAt({0, 8, 0});
  EXPECT_GT(Walk({10, 0, 0}, 2), 20);
  EXPECT_NEAR(Feet().y, 0, 0.05f);
}

TEST_P(Character, IsBlockedByAnotherAndStepsAsideOutOfOneThatItComesInto) {
  AddGround();
  AddCharacter({0, 0, 10});
  Walk({0, 0, 5}, 1.8f);
  EXPECT_NEAR(Feet().z, 10 - 2 * body.radius, 0.1f);

  const auto apart = [&](const CharacterController& other) {
    return glm::length(Flat(Feet() - other.Self().Position()));
  };
  // Put beside another, within his capsule: moved out of it beside him, on the ground, in one move.
  CharacterController& other = AddCharacter({20, 0, 0});
  body.Self().SetPosition(other.Self().Position() + Vec3(0.3f, 0, 0));
  Walk(Vec3(0), kFrame);
  EXPECT_GE(apart(other), 2 * body.radius);
  EXPECT_LT(apart(other), 2 * body.radius + 0.1f);
  EXPECT_NEAR(Feet().y, 0, 0.1f);

  // One that comes into it, as a copy that follows its owner does, moves it not; it walks out of him freely.
  const Vec3 stood = Feet();
  other.Self().SetPosition(stood + Vec3(0.3f, 0, 0));
  Walk(Vec3(0), 0.5f);
  EXPECT_LT(glm::distance(Feet(), stood), 0.01f);
  Walk({-5, 0, 0}, 1);
  EXPECT_NEAR(Feet().x, stood.x - 5, 0.1f);
}

/// Players, each on his own client with copies of the others that show where their owners were a few frames before.
class Crowd : public testing::Test {
 protected:
  static constexpr int kPlayers = 4;
  static constexpr int kLagFrames = 10;

  struct Side {
    Client client;
    std::vector<CharacterController*> copies;  // Of each player; his own is the one that moves.
  };

  Crowd() {
    for (int i = 0; i < kPlayers; ++i) {
      Side& side = *sides.emplace_back(std::make_unique<Side>());
      side.client.scene.Create("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(400, 1, 400));
      for (int j = 0; j < kPlayers; ++j)
        side.copies.push_back(&side.client.scene.Create("Character", {j * 10.0f, 0, 0}).Add<CharacterController>());
      trails.emplace_back(kLagFrames, Own(i).Self().Position());
    }
  }

  CharacterController& Own(int player) { return *sides[player]->copies[player]; }

  /// Each owner falls to the ground; the copies on the other clients follow him late.
  void Run(float seconds) {
    for (int frame = RoundToInt(seconds / Clock::kFixedStep); frame > 0; --frame) {
      for (int i = 0; i < kPlayers; ++i) {
        Own(i).Move(-kUp * 10.0f * Clock::kFixedStep);
        trails[i].push_back(Own(i).Self().Position());
        trails[i].pop_front();
        for (int j = 0; j < kPlayers; ++j) {
          if (j != i) sides[j]->copies[i]->Self().SetPosition(trails[i].front());
        }
      }
    }
  }

  /// How far the furthest copy is from its owner.
  float Disagreement() {
    float most = 0;
    for (int i = 0; i < kPlayers; ++i) {
      for (int j = 0; j < kPlayers; ++j)
        most = std::max(most, glm::distance(sides[j]->copies[i]->Self().Position(), Own(i).Self().Position()));
    }
    return most;
  }

  std::vector<std::unique_ptr<Side>> sides;
  std::vector<std::deque<Vec3>> trails;  // Each owner's last positions, the oldest first.
};

TEST_F(Crowd, PlayersPutOnOneSpotStayThereAndTheirCopiesWithThem) {
  Run(1);
  const Vec3 spot{50, 0, 50};
  for (int i = 0; i < kPlayers; ++i) Own(i).Self().SetPosition(spot);
  Run(2);
  for (int i = 0; i < kPlayers; ++i) EXPECT_LT(glm::distance(Own(i).Self().Position(), spot), 0.05f) << i;
  EXPECT_LT(Disagreement(), 0.01f);

  // Put one by one beside where the others stand: each is parted from those that stood there, and it stays parted.
  for (int i = 0; i < kPlayers; ++i) {
    Own(i).Self().SetPosition(Vec3(-50, 0, -50) + Vec3(0.2f * i, 0, 0));
    Run(1);
  }
  const Vec3 at = Own(kPlayers - 1).Self().Position();
  Run(2);
  EXPECT_LT(glm::distance(Own(kPlayers - 1).Self().Position(), at), 0.05f);
  EXPECT_LT(Disagreement(), 0.01f);
}

}  // namespace
}  // namespace zd
