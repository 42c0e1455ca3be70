/*
 * Checks the arithmetic of rendering components without drawing anything: the camera's mapping
 * between screen and world, the life of particles over simulated time, and the merging of meshes.
 */
#include <gtest/gtest.h>

#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

// Runs the client in steps of 0.1 seconds, so calls on one system add up. It also checks that no
// live particle lies beyond the reach that the system states.
std::size_t CountAfter(Client& client, const ParticleSystem& system, float seconds) {
  for (int i = 0; i < RoundToInt(seconds / 0.1f); ++i) client.Tick(0.1f);
  std::vector<ParticleSystem::Particle> particles;
  system.CollectParticles(particles);
  for (const auto& particle : particles) EXPECT_LE(glm::length(particle.position), system.Reach());
  return particles.size();
}

TEST(Camera, ViewportRaysLeadBackToTheirPixels) {
  Client client;
  Camera& camera = client.scene.Create("Camera", {5, 2, 1}, Euler(20, 70, 0)).Add<Camera>();
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Camera::Ray ray = camera.ViewportRay({0.75f, 0.25f});
    const Vec3 pixel = camera.WorldToScreen(ray.origin + ray.direction * 40.0f);
    // The expected pixel is 0.75 of a width of 1280 and 0.25 of a height of 720, with y counted
    // from the bottom.
    EXPECT_NEAR(pixel.x, 960, 0.1);
    EXPECT_NEAR(pixel.y, 180, 0.1);
  }
  // Depth is negative behind the camera.
  EXPECT_NEAR(camera.WorldToScreen(camera.Self().TransformPoint({0, 0, -30})).z, -30, 1e-3);
}

TEST(ParticleSystem, ABurstPlaysOutOnce) {
  Client client;
  auto& burst = client.scene.Create("Burst").Add<ParticleSystem>(ParticleEffect{.count = 9, .gravity = 5});
  EXPECT_EQ(CountAfter(client, burst, 0.2f), 0u);
  burst.Play();
  EXPECT_EQ(CountAfter(client, burst, 0.5f), 9u);
  EXPECT_TRUE(burst.IsPlaying());
  // By now 1.1 seconds have passed since Play, and the particles have outlived their time.
  EXPECT_EQ(CountAfter(client, burst, 0.6f), 0u);
  EXPECT_FALSE(burst.IsPlaying());
}

TEST(ParticleSystem, AStreamFlowsUntilStoppedAndThenDrains) {
  Client client;
  auto& stream = client.scene.Create("Stream").Add<ParticleSystem>(ParticleEffect{.count = 20, .loops = true});
  stream.Play();
  EXPECT_GE(CountAfter(client, stream, 5), 12u);
  stream.Stop();
  EXPECT_FALSE(stream.IsPlaying());
  // Stopping ends the supply, while particles already in flight live on.
  EXPECT_GT(CountAfter(client, stream, 0.3f), 0u);
  EXPECT_EQ(CountAfter(client, stream, 0.8f), 0u);
}

TEST(CombineMeshes, KeepsEveryPieceWhereItStood) {
  Client client;
  const MeshRef cube = MeshBuilder().Box(Vec3(0), Vec3(2)).Build();
  Object& group = client.scene.Create("Group", {100, 0, 0});
  const MeshRenderer* pieces[] = {&group.AddChild("Left", {-5, 0, 0}).Add<MeshRenderer>(cube),
                                  &group.AddChild("Top", {0, 7, 0}).Add<MeshRenderer>(cube)};
  const MeshRef combined = CombineMeshes(pieces, group);
  // Bounds are relative to the group, so its own place at x 100 does not show. The left cube spans
  // x from -6 to -4, and the top one reaches height 8.
  EXPECT_EQ(combined->bounds.min, Vec3(-6, -1, -1));
  EXPECT_EQ(combined->bounds.max, Vec3(1, 8, 1));
}

}  // namespace
}  // namespace zd
