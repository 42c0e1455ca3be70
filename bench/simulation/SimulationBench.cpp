// What physics and animation add to one client's frame on an island-sized map.

#include <benchmark/benchmark.h>

#include "platform/animation/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr int kPlayers = 24, kSolids = 8000, kPickups = 2000;
constexpr float kSide = 3000;

CollisionMeshRef MakeGround() {
  auto field = std::make_shared<Heightfield>(Heightfield{{0, 0}, kSide / 400, 401, 401});
  for (int i = 0; i < field->rows * field->columns; ++i) field->heights.push_back(std::sin(i % field->columns * 0.1f));
  return CollisionMesh::From(field);
}

AnimationGraphRef MakeGraph() {
  const Clip stride = Clip::Loop(0.6f).Turn("Leg", {{40, 0, 0}, {-40, 0, 0}});
  auto graph = std::make_shared<AnimationGraph>();
  graph->Floats({"Speed"}).Bools({"Fire"}).State("Move", Motion::Blend("Speed", {{0, Clip::Loop(2)}, {1, stride}}));
  graph->AddLayer().State("Rest").State("Fire", stride).GoWhile("Rest", "Fire", Param("Fire"));
  return graph;
}

/// The first player walks, with a camera ray; the others are placed as remote copies are.
struct Island {
  Island(const CollisionMeshRef& ground, const AnimationGraphRef& graph) {
    client.scene.Create("Ground").Add<TerrainCollider>(ground);
    client.scene.Create("Zone", {kSide / 2, 0, kSide / 2}).Add<CylinderCollider>(2400, 2000).isTrigger = true;
    for (int i = 0; i < kSolids; ++i) AddAnywhere().Add<BoxCollider>(Vec3(12, 8, 1));
    for (int i = 0; i < kPickups; ++i) AddAnywhere().Add<SphereCollider>(3).isTrigger = true;
    for (int i = 0; i < kPlayers; ++i) {
      players.push_back(&AddAnywhere().Add<CharacterController>().Self().Add<Animator>(graph));
    }
    Frame();
  }

  Object& AddAnywhere() {
    return client.scene.Create("Thing",
                               {client.random.Float(200, kSide - 200), 1, client.random.Float(200, kSide - 200)});
  }

  void Frame() {
    const Vec3 stride = Euler(0, client.clock.frameCount % 720 * 0.5f, 0) * kForward * 0.3f;
    Object& own = players.front()->Self();
    own.Get<CharacterController>().Move(stride - kUp * 0.1f);
    const Vec3 head = own.Position() + kUp * 4.0f;
    benchmark::DoNotOptimize(client.Get<Physics>().Linecast(head, head - kForward * 5.0f, {&own}));
    for (Animator* player : players) {
      if (&player->Self() != &own) player->Self().Translate(stride);
      player->SetFloat("Speed", 0.5f + stride.x);
    }
    client.Tick(Clock::kFixedStep);
  }

  Client client;
  std::vector<Animator*> players;
};

/// Clients take turns, as they do in a playtest, so that each finds the caches cold.
void ClientFrame(benchmark::State& state) {
  const CollisionMeshRef ground = MakeGround();
  const AnimationGraphRef graph = MakeGraph();
  std::vector<std::unique_ptr<Island>> islands;
  for (int i = 0; i < state.range(0); ++i) {
    Island& island = *islands.emplace_back(std::make_unique<Island>(ground, graph));
    for (int j = 0; j < state.range(1); ++j)
      island.AddAnywhere().Add<SphereCollider>(0.2f, kUp).Self().Add<RigidBody>();
  }
  size_t turn = 0;
  for (auto _ : state) islands[turn++ % islands.size()]->Frame();
}
BENCHMARK(ClientFrame)->ArgNames({"clients", "grenades"})->Args({1, 0})->Args({24, 0})->Args({24, 1});

}  // namespace
}  // namespace zd

BENCHMARK_MAIN();
