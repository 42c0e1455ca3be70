/*
 * Gathers, while a View is constructed, what a picture needs from its camera: matrices,
 * atmosphere, the strongest sun, a limited set of lamps and the shadow projection. Positions for
 * culling and shading are taken relative to the eye. The order matters: ChooseLights tests lamps
 * against the frustum and must find the sun before PlaceShadows can aim along it. Afterwards
 * Admits and LampsReaching answer from the stored results. An orthographic view goes without fog,
 * lamps, shadows and the test for small things.
 */
#include "platform/render/gl/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Quality.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

// One row for each quality level, lowest first, in the order of Budget's fields; the constructor
// indexes it with the level less one.
constexpr Budget kBudgets[] = {
    {512, 32, 4, 1, 300, 50, 2.0f, false},
    {1024, 54, 10, 1, 460, 62, 1.6f, true},
    {2048, 110, View::kMostLamps, 6, 800, 110, 0.6f, true},
};

/// Ambient light gives most of a surface's brightness; the sun adds this share of its own.
constexpr float kSunShare = 0.38f;
constexpr float kLampGain = 1.3f;
/// A lamp with less range is a glimmer. It lights little, yet costs every pixel of the ground that it touches.
constexpr float kGlimmerRange = 15;
/// How far towards the sun, and away from it, things still cast and catch shadows.
constexpr float kShadowDepth = 220;
/// The share of a spot's angle that is at full brightness.
constexpr float kSpotCore = 0.65f;
/// The shaders' clock starts over before a float gets coarse; waves repeat in a whole fraction of this.
constexpr double kClockPeriod = 5000;

Vec4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

// The clamp keeps the half angle above 0 and below 90 degrees, so the cone's divisor in UniformsOf
// cannot become 0.
float HalfAngle(const Light& spot) { return glm::radians(std::clamp(spot.spotAngle, 1.0f, 179.0f)) / 2; }

LampUniforms UniformsOf(const Light& lamp, Vec3 eye) {
  LampUniforms uniforms{Vec4(lamp.Self().Position() - eye, 1 / (lamp.range * lamp.range)),
                        ToVector(lamp.color) * lamp.intensity * kLampGain, Vec4(0, 0, 0, 1)};
  if (lamp.kind == Light::Kind::Spot) {
    const float rim = std::cos(HalfAngle(lamp));
    // For a unit vector towards the lamp, its dot product with xyz, plus w, is 0 at the rim and 1
    // at the edge of the core. Other lamps keep (0, 0, 0, 1), which gives 1 in every direction.
    uniforms.cone = Vec4(-lamp.Self().Forward(), -rim) / (std::cos(HalfAngle(lamp) * kSpotCore) - rim);
  }
  return uniforms;
}

}  // namespace

View::View(const Camera& viewer)
    : camera(viewer),
      scene(viewer.GetScene()),
      environment(viewer.GetClient().Get<Environment>()),
      budget(kBudgets[std::clamp(viewer.GetClient().Get<Quality>().level, Quality::kLow, Quality::kHigh) - 1]),
      eye(viewer.Self().Position()),
      frustum_(viewer.OffsetToClip()) {
  uniforms.toClip = camera.OffsetToClip();
  uniforms.fromClip = glm::inverse(uniforms.toClip);
  uniforms.eyeAndTime = Vec4(eye, std::fmod(camera.GetClient().clock.time, kClockPeriod));
  SetAtmosphere();
  ChooseLights();
  if (camera.orthographic) return;
  const float heightPerDistance = 2 * std::tan(glm::radians(camera.fieldOfView) / 2);
  // For example, 1.6 pixels at a 60 degree field of view and 1080 rows give about 0.0017: at a
  // distance of 100, a radius under 0.17 is left out.
  leastRadiusPerDistance_ = budget.leastPixels * heightPerDistance / camera.PictureSize().y;
  if (sun) PlaceShadows();
}

bool View::Admits(int layer, Vec3 centre, float radius) const {
  if (!(camera.layerMask >> layer & 1) || radius < camera.leastRadius) return false;
  const float distance = glm::distance(centre, eye);
  // A limit of 0 or less means none. The near side of the sphere counts: with a limit of 100, a
  // radius of 10 is let through up to 110.
  const float limit = camera.layerCullDistances[layer] * camera.cullDistanceMultiplier;
  return (limit <= 0 || distance - radius <= limit) && radius >= distance * leastRadiusPerDistance_;
}

unsigned View::LampsReaching(Vec3 centre, float radius) const {
  unsigned bits = 0;
  for (std::size_t i = 0; i < lampReaches_.size(); ++i) {
    if (glm::distance(centre, lampReaches_[i].centre) < radius + lampReaches_[i].radius) bits |= 1u << i;
  }
  return bits;
}

// A narrow spot gets the sphere through its tip and its rim, smaller than one around the whole
// range: range 10 and a half angle of 45 degrees give a radius of 7.1. At 60 degrees the two are
// equally large, and beyond that the sphere around the lamp is smaller.
View::Sphere View::ReachOf(const Light& lamp) {
  constexpr float kNarrowCone = kPi / 3;
  if (lamp.kind == Light::Kind::Point || HalfAngle(lamp) > kNarrowCone) return {lamp.Self().Position(), lamp.range};
  const float radius = lamp.range / (2 * std::cos(HalfAngle(lamp)));
  return {lamp.Self().Position() + lamp.Self().Forward() * radius, radius};
}

void View::SetAtmosphere() {
  const Sky& sky = environment.sky;
  uniforms.ambientAbove = ToVector(sky.ambientAbove) * environment.ambientIntensity;
  uniforms.ambientBelow = ToVector(sky.ambientBelow) * environment.ambientIntensity;
  if (environment.flatAmbient)
    uniforms.ambientAbove = uniforms.ambientBelow = (uniforms.ambientAbove + uniforms.ambientBelow) / 2.0f;
  uniforms.horizon = ToVector(camera.background.value_or(sky.horizon));
  uniforms.zenith = ToVector(camera.background.value_or(sky.zenith));
  if (camera.orthographic) return;
  // Distance times fog.x plus fog.y runs from 0 at the start to 1 at the far clip. The cap at 0.99
  // keeps the two apart, so the divisor is not 0.
  const float start = camera.farClip * std::min(environment.fogStart, 0.99f);
  uniforms.fog = Vec4(1, -start, 0, 0) / (camera.farClip - start);
}

void View::ChooseLights() {
  std::vector<const Light*> seen;
  scene.ForEach<Light>([&](const Light& light) {
    if (!light.IsRunning() || light.intensity <= 0) return;
    if (light.kind == Light::Kind::Directional) {
      if (!sun || light.intensity > sun->intensity) sun = &light;
    } else if (const Sphere reach = ReachOf(light); reach.radius > 0 && !camera.orthographic) {
      if (Sees(reach.centre, reach.radius)) seen.push_back(&light);
    }
  });
  if (sun) {
    uniforms.toSun = Vec4(-sun->Self().Forward(), 0);
    uniforms.sunColor = ToVector(sun->color) * sun->intensity * kSunShare;
  }

  // Important lamps come first, then those whose range ends nearest the eye: a lamp 30 away with
  // range 25 goes before one 20 away with range 10.
  std::ranges::sort(seen, {}, [this](const Light* lamp) {
    return std::pair(!lamp->important, glm::distance(lamp->Self().Position(), eye) - lamp->range);
  });
  int glimmers = 0;
  for (const Light* lamp : seen) {
    if (std::ssize(lamps) == budget.lamps) break;
    // A glimmer over its quota is skipped without using a place, so larger lamps further down the
    // list still get in.
    if (lamp->range < kGlimmerRange && ++glimmers > budget.glimmers) continue;
    // Both lists grow together, because the bits from LampsReaching index `lamps` by position in
    // `lampReaches_`.
    lamps.push_back(UniformsOf(*lamp, eye));
    lampReaches_.push_back(ReachOf(*lamp));
  }
}

void View::PlaceShadows() {
  constexpr float kLead = 0.62f;  // The region lies mostly ahead of the camera.
  const float radius = budget.shadowRadius;
  const float texel = 2 * radius / budget.shadowMapSize;
  const Quat toSunSpace = glm::conjugate(LookRotation(sun->Self().Forward()));
  // Moving by whole texels keeps the edges of shadows from crawling.
  const Vec3 centre = glm::round(toSunSpace * (eye + camera.Self().Forward() * radius * kLead) / texel) * texel;

  uniforms.toSun.w = texel;
  // The matrix takes offsets from the eye, not world positions, which is why IsInShadowRegion
  // subtracts the eye first.
  uniforms.toShadow = glm::orthoLH_NO(-radius, radius, -radius, radius, -kShadowDepth, kShadowDepth) *
                      Compose(toSunSpace * eye - centre, toSunSpace);
  shadowRegion_.emplace(uniforms.toShadow);
}

}  // namespace zd
