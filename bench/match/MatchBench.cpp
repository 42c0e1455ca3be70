#include <benchmark/benchmark.h>

#include "content/island/IslandLayout.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Royale.h"

namespace zd {
namespace {

constexpr int kPlayers = 24;
/// Twenty seconds of play.
constexpr int kFrames = 1000;

/// One client's frame, without drawing, while 24 players run about one hamlet and the zone shrinks. The figure includes
/// the client's share of the relay and of the scripted fingers.
void ClientFrameInAFullMatch(benchmark::State& state) {
  Rig rig(GameCatalog());
  Royale match(rig, kPlayers, "Solo", 1);
  match.Enter();
  match.PlayUntilAboard();
  match.PlayUntilLanded();

  const IslandLayout& island = IslandLayout::Get();
  const Vec3 hamlet = island.hamlets.front().spot.position;
  Random random(1);
  const auto anywhere = [&] {
    return island.OnGround(OnMap(hamlet) + Vec2(random.Float(-80, 80), random.Float(-80, 80)));
  };
  for (const Royale::Entrant& entrant : match.entrants) entrant.player->Place(anywhere() + kUp * 30.0f);
  rig.Run(2);

  while (state.KeepRunningBatch(kPlayers)) {
    for (const Royale::Entrant& entrant : match.entrants) {
      if (!entrant.player->IsWalking() || random.Chance(0.005f)) entrant.player->WalkTo(anywhere());
    }
    rig.Step();
  }
}
BENCHMARK(ClientFrameInAFullMatch)->Iterations(kPlayers* kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace zd

BENCHMARK_MAIN();
