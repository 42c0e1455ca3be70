/*
 * Bakes navigation meshes from boxes and hills, puts an agent on them and follows it through
 * seconds of simulated play. Bake can leave out the objects of one name, so a mesh may lead
 * through a door that still stands in the scene. AddAgent loads the baked bytes into a surface
 * before it makes the agent.
 */
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavBake.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/Playground.h"

namespace zd {
namespace {

/// A long wall along z at x = 0, with a shut door at z = 40.
class Navigation : public Playground {
 protected:
  void AddYard() {
    AddBox("Floor", {0, -0.5f, 0}, {150, 1, 150});
    // The parts join without a gap: this one reaches from z = -75 to 37, the door to 43 and the
    // last wall to 75, the floor's edge.
    AddBox("Wall", {0, 5, -19}, {0.5f, 10, 112});
    AddBox("Door", {0, 5, 40}, {0.5f, 10, 6});
    AddBox("Wall", {0, 5, 59}, {0.5f, 10, 32});
  }

  std::vector<std::byte> Bake(std::string_view leftOut = "") {
    return BakeNavMesh(CollectNavGeometry(client, [&](const Object& object) { return object.Name() != leftOut; }));
  }

  NavAgent& AddAgent(const std::vector<std::byte>& baked, Vec3 position) {
    client.scene.Create("Navigation").Add<NavSurface>(NavMesh::Load(baked));
    NavAgent& agent = AddCharacter(position).Self().Add<NavAgent>();
    agent.speed = 14;
    return agent;
  }
};

TEST_F(Navigation, AnAgentGoesThroughTheDoorAndStopsAtItsDistance) {
  AddYard();
  NavAgent& agent = AddAgent(Bake("Door"), {-20, 0, 0});
  agent.stoppingDistance = 5;
  agent.SetDestination({20, 0, 0});
  // Straight across it would be 40. Each leg to the near end of the doorway, 37 along the wall, is
  // about 42, and keeping clear of the wall adds the rest.
  EXPECT_NEAR(agent.RemainingDistance(), 88, 3);
  Run(1);
  EXPECT_NEAR(glm::length(agent.Velocity()), 14, 0.1f);
  EXPECT_LT(Angle(agent.Self().Forward(), agent.Velocity()), 1);

  agent.Stop();
  const Vec3 halt = agent.Self().Position();
  Run(1);
  EXPECT_EQ(agent.Self().Position(), halt);
  agent.Resume();
  Run(7);
  EXPECT_NEAR(glm::distance(agent.Self().Position(), {20, 0, 0}), 4.85f, 0.15f);
  EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(Navigation, AnAgentGetsAsNearAsItCanAndWarpsOnlyOntoTheMesh) {
  AddYard();
  NavAgent& agent = AddAgent(Bake(), {-20, 0, 0});
  // No path leads there, for the shut door is part of this mesh's geometry and the target hangs
  // 300 up; the agent ends against the near side of the wall.
  agent.SetDestination({20, 300, 0});
  Run(6);
  EXPECT_NEAR(agent.Self().Position().x, -1.5f, 1);
  EXPECT_FALSE(agent.Warp({500, 0, 0}));
  EXPECT_TRUE(agent.Warp({20, 3, 0}));
  EXPECT_TRUE(agent.IsOnMesh());
  agent.Self().SetPosition({20, 30, 0});
  EXPECT_FALSE(agent.IsOnMesh());
}

TEST_F(Navigation, AnAgentChasesOverHillsWithItsFeetOnTheGround) {
  const HeightfieldRef hills = AddHills();
  NavAgent& agent = AddAgent(Bake(), {-150, hills->HeightAt(-150, -150), -150});
  agent.stoppingDistance = 50;
  Vec3 quarry(100, 0, 0);
  for (int step = 0; step < 300; ++step) {
    // The quarry moves 5 a second against the agent's 14 and stands still after 240 steps, which
    // leaves the agent 6 s to close up.
    quarry.z = std::min(quarry.z + 0.5f, 120.0f);
    quarry.y = hills->HeightAt(quarry.x, quarry.z);
    agent.SetDestination(quarry);
    Run(0.1f);
    const Vec3 feet = agent.Self().Position();
    ASSERT_NEAR(feet.y, hills->HeightAt(feet.x, feet.z), 0.02f);
  }
  EXPECT_LE(glm::distance(agent.Self().Position(), quarry), 50);
}

TEST_F(Navigation, BakingRepeatsExactlyAndDamagedBytesAreRefused) {
  AddYard();
  std::vector<std::byte> baked = Bake();
  EXPECT_TRUE(baked == Bake());
  for (const size_t size : {size_t{0}, size_t{30}, baked.size() - 1}) {
    EXPECT_FALSE(NavMesh::Load(std::span(baked).first(size)));
  }
  baked[0] = {};
  EXPECT_FALSE(NavMesh::Load(baked));
}

}  // namespace
}  // namespace zd
