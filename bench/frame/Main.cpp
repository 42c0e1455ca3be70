// What a frame costs at 1280x720 with no window, and what loading the island costs.

#include <benchmark/benchmark.h>

#include "content/figure/Character.h"
#include "content/island/Island.h"
#include "content/island/IslandLayout.h"
#include "platform/animation/Animator.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Quality.h"
#include "platform/render/gl/Offscreen.h"
#include "platform/scene/Client.h"
#include "player/presentation/ChangeClothesAndOther.h"
#include "player/presentation/ChangeWeaponHand.h"

namespace zd {
namespace {

constexpr float kFrame = 0.02f;

/// A running, armed character; each number has its own outfit and gun.
void AddFigure(Scene& scene, int number, Vec3 position) {
  Object& figure = scene.Create("Figure", position);
  DressCharacter(figure);
  figure.Get<ChangeClothesAndOther>().ChangeClothespls(number % kOutfitCount);
  figure.Get<ChangeWeaponHand>().ActiveWeaponHand(number % WeaponNumber::kGunCount);
  figure.Get<Animator>().SetFloat("Speed_f", 1);
}

/// The island, once its distance switches have begun to act.
void LookAtIsland(Client& client, Vec3 eye, Vec3 target, float farClip) {
  client.scene.Build([&] { BuildIsland(client.scene, IslandTier::Lush); });
  auto& camera = client.scene.Create("Camera", eye, LookRotation(target - eye)).SetTag("MainCamera").Add<Camera>();
  camera.farClip = farClip;
  for (int i = 0; i < 100; ++i) client.Tick(Clock::kLongestFrame);
}

void RunFrames(benchmark::State& state, Client& client) {
  for (int i = 0; i < 25; ++i) client.Tick(kFrame);  // Until the guns are drawn.
  Offscreen offscreen;
  offscreen.Draw(client);  // Compiles the shaders and uploads the meshes.
  for (auto _ : state) {
    client.Tick(kFrame);
    offscreen.Draw(client);
  }
}

void HamletWith24Figures(benchmark::State& state) {
  const Spot street = IslandLayout::Get().hamlets[9].spot;
  Client client;
  client.Get<Quality>().level = state.range(0);
  LookAtIsland(client, (street * Spot{{-95, 6, 0}}).position, street.position, 500);
  for (int i = 0; i < 24; ++i)
    AddFigure(client.scene, i, (street * Spot{{-88 + i * 2.5f, 0, i * 7 % 15 - 7}}).position);
  RunFrames(state, client);
}

void IslandFromTheAeroplane(benchmark::State& state) {
  Client client;
  LookAtIsland(client, {2600, 850, -300}, {1700, 0, -300}, 3000);
  RunFrames(state, client);
}

void DarkYardWithTenLamps(benchmark::State& state) {
  Client client;
  client.Get<Quality>().level = Quality::kHigh;
  client.Get<Environment>().ambientIntensity = 0.05f;
  MeshBuilder yard;
  yard.Box({0, -1, 30}, {60, 2, 120}).Box({-30, 10, 30}, {2, 20, 120}).Box({30, 10, 30}, {2, 20, 120});
  client.scene.Create("Yard").Add<MeshRenderer>(yard.Box({0, 10, 90}, {60, 20, 2}).Build());
  client.scene.Create("Camera", {0, 6, -6}, Euler(12, 0, 0)).Add<Camera>();
  for (int i = 0; i < 10; ++i) {
    const Vec3 feet(i * 13 % 40 - 20, 0, i * 6);
    AddFigure(client.scene, i, feet);
    Object& lamp = client.scene.Create("Lamp", feet + kUp * 5.0f, Euler(20, i * 36, 0));
    lamp.Add<Light>(i % 2 ? Light::Kind::Spot : Light::Kind::Point, kWhite, 1, 60);
  }
  RunFrames(state, client);
}

/// The first repetition of the program's first benchmark also builds what all clients share.
void LoadIsland(benchmark::State& state) {
  for (auto _ : state) {
    Client client;
    client.scene.Build([&] { BuildIsland(client.scene, IslandTier::Lush); });
    client.Tick(kFrame);
  }
}

void InMilliseconds(benchmark::internal::Benchmark* run) { run->Unit(benchmark::kMillisecond)->UseRealTime(); }

void MedianFrame(benchmark::internal::Benchmark* run) {
  run->Apply(InMilliseconds)->Iterations(15)->Repetitions(5)->DisplayAggregatesOnly();
}

BENCHMARK(LoadIsland)->Apply(InMilliseconds)->Iterations(1)->Repetitions(3);
BENCHMARK(HamletWith24Figures)->Apply(MedianFrame)->ArgName("quality")->DenseRange(Quality::kLow, Quality::kHigh);
BENCHMARK(IslandFromTheAeroplane)->Apply(MedianFrame);
BENCHMARK(DarkYardWithTenLamps)->Apply(MedianFrame);

}  // namespace
}  // namespace zd

BENCHMARK_MAIN();
