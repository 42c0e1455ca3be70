/*
 * Builds the sun, halo, stars and clouds once, on a dome of radius one, and queues them for each
 * view, centred on the eye and scaled to a share of the far plane. Because they move with the eye,
 * walking never brings them nearer. The sky's settings act through the materials and through what
 * is queued, so the meshes stay as they are.
 */
#include "platform/render/gl/SkyProps.h"

#include "platform/geometry/MeshBuilder.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr int kCloudCount = 20;
constexpr int kStarCount = 420;
constexpr float kSunRadius = 0.05f;
constexpr float kCloudDrift = 0.12f;  // Degrees a second.
// Shares of the far plane.
constexpr float kSunDistance = 0.985f;
constexpr float kCloudDistance = 0.9f;

/// A disc one unit ahead, facing the origin.
void AddDisc(MeshBuilder& mesh, float radius, int sides) {
  std::vector<Vec3> rim;
  for (int i = 0; i < sides; ++i) rim.push_back(kForward + Euler(0, 0, -360.0f * i / sides) * kUp * radius);
  mesh.Polygon(rim);
}

MeshRef BuildDiscs(std::initializer_list<float> radii) {
  MeshBuilder mesh;
  for (float radius : radii) AddDisc(mesh, radius * kSunRadius, 24);
  return mesh.Build();
}

MeshRef BuildStars(Random& random) {
  MeshBuilder mesh;
  for (int i = 0; i < kStarCount; ++i) {
    // Equal steps of height cut equal areas from a sphere, so an even sine spreads the stars
    // evenly. An even angle would crowd them overhead.
    const float elevation = std::asin(random.Float(0.04f, 1));
    mesh.Paint(kWhite.WithAlpha(random.Float(0.3f, 1)));
    mesh.Push(Vec3(0), {-glm::degrees(elevation), random.Float(0, 360), 0});
    AddDisc(mesh, random.Float(0.0014f, 0.003f), 4);
    mesh.Pop();
  }
  return mesh.Build();
}

MeshRef BuildCloud(float bearing, Random& random) {
  // The square favours low clouds: they range from 8 to 42 degrees, but a draw of 0.5 gives only
  // 16.5.
  const float elevation = glm::radians(8 + 34 * std::pow(random.Float(0, 1), 2.0f));
  const float size = random.Float(0.022f, 0.034f) + elevation * 0.05f;
  MeshBuilder mesh;
  mesh.Push(Vec3(0), {0, bearing, 0}).Push({0, std::sin(elevation), std::cos(elevation)}, Vec3(0), Vec3(size));
  const int puffs = random.Int(3, 5);
  for (int i = 0; i < puffs; ++i) {
    // Centres the row: four puffs lie at -1.5, -0.5, 0.5 and 1.5, and the outer ones are smaller.
    const float along = i - (puffs - 1) / 2.0f;
    const float bulk = (1.25f - std::abs(along) * 0.3f) * random.Float(0.8f, 1.1f);
    mesh.Ellipsoid({along * 1.15f, bulk * 0.5f, random.Float(-0.3f, 0.3f)}, Vec3(1.1f, 0.7f, 0.8f) * bulk, 7, 4);
  }
  return mesh.Build();
}

MaterialRef Shining(Color color, Material::Blend blend) {
  return MakeMaterial({.color = color, .shading = Material::Shading::Unlit, .blend = blend, .fogged = false});
}

}  // namespace

SkyProps::SkyProps() : sun_(BuildDiscs({1})), halo_(BuildDiscs({1.3f, 1.7f, 2.3f})) {
  // The fixed seed gives the same sky in each run. Stars and clouds draw from one sequence, so a
  // change to the stars also changes the clouds.
  Random random(7);
  stars_ = BuildStars(random);
  for (int i = 0; i < kCloudCount; ++i) {
    // Each cloud has a slot of 18 degrees and strays at most 12.6 into it, so no two share a
    // bearing.
    clouds_.push_back(BuildCloud((i + random.Float(0, 0.7f)) * 360 / kCloudCount, random));
  }
}

void SkyProps::Queue(const View& view, DrawQueue& queue) const {
  const Sky& sky = view.environment.sky;
  const auto add = [&](const MeshRef& mesh, Quat rotation, float distance, const MaterialRef& material) {
    queue.Add(mesh, Compose(view.eye, rotation, Vec3(view.camera.farClip * distance)), {&material, 1},
              DrawQueue::Role::Backdrop);
  };

  if (sky.stars > 0) {
    add(stars_, kNoRotation, kSunDistance, Shining(kWhite.WithAlpha(sky.stars), Material::Blend::Additive));
  }
  if (view.sun && sky.sunDisc.a > 0) {
    const Quat toSun = LookRotation(Vec3(view.uniforms.toSun));
    // The halo's three discs overlap, so its strength falls in steps outwards: about 0.36, 0.26
    // and 0.14.
    add(halo_, toSun, kSunDistance, Shining(sky.sunDisc.WithAlpha(0.14f), Material::Blend::Transparent));
    // The square, about 0.97, puts the disc just in front of the halo. Its size in the picture
    // stays the same, since distance and scale grow together.
    add(sun_, toSun, kSunDistance * kSunDistance, Shining(sky.sunDisc, Material::Blend::Opaque));
  }
  if (sky.clouds.a > 0) {
    // Mostly their own light, so that the undersides stay bright.
    const MaterialRef vapour = MakeMaterial(
        {.color = sky.clouds.Shaded(0.3f), .emission = Lerp(sky.clouds, sky.horizon, 0.2f) * 0.8f, .fogged = false});
    // The remainder keeps the angle within one turn, which takes 3000 seconds.
    const Quat drift = AngleAxis(std::fmod(view.camera.GetClient().clock.time * kCloudDrift, 360), kUp);
    for (const MeshRef& cloud : clouds_) add(cloud, drift, kCloudDistance, vapour);
  }
}

}  // namespace zd
