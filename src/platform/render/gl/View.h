#pragma once

#include <optional>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Frustum.h"
#include "platform/render/Light.h"

namespace zd {

/// What one quality level allows.
struct Budget {
  int shadowMapSize;
  float shadowRadius;
  int lamps;
  int glimmers;               ///< How many of the lamps may be small ones, such as muzzle flashes.
  float fullTerrainDistance;  ///< The ground's detail halves here, and again at each doubling.
  float foliageDistance;
  float leastPixels;  ///< Anything whose radius looks smaller is left out.
  bool smoothEdges;
};

/// The std140 layout of the shaders' View block.
struct ViewUniforms {
  Mat4 toClip, fromClip, toShadow;
  Vec4 eyeAndTime, toSun, sunColor, ambientAbove, ambientBelow, horizon, zenith, fog;
};

/// The std140 layout of a point or spot light.
struct LampUniforms {
  Vec4 place{0}, color{0}, cone{0};
};

/// One camera's look at one client, worked out once for a picture.
class View {
 public:
  static constexpr int kMostLamps = 12;

  explicit View(const Camera& viewer);

  /// Whether the camera's mask and distances let through something of that layer within that sphere.
  bool Admits(int layer, Vec3 centre, float radius) const;
  /// Whether the sphere is in the picture.
  bool Sees(Vec3 centre, float radius) const { return frustum_.Touches(centre - eye, radius); }
  /// Whether the sphere is in the region that has shadows, or between it and the sun.
  bool IsInShadowRegion(Vec3 centre, float radius) const {
    return shadowRegion_ && shadowRegion_->Touches(centre - eye, radius);
  }
  bool HasShadows() const { return shadowRegion_.has_value(); }
  /// A bit for each entry of `lamps` that reaches the sphere.
  unsigned LampsReaching(Vec3 centre, float radius) const;

  const Camera& camera;
  const Scene& scene;
  const Environment& environment;
  const Budget& budget;
  const Vec3 eye;
  const Light* sun = nullptr;
  ViewUniforms uniforms{};
  std::vector<LampUniforms> lamps;

 private:
  struct Sphere {
    Vec3 centre;
    float radius;
  };

  static Sphere ReachOf(const Light& lamp);
  void SetAtmosphere();
  void ChooseLights();
  void PlaceShadows();

  Frustum frustum_;
  std::optional<Frustum> shadowRegion_;
  std::vector<Sphere> lampReaches_;
  float leastRadiusPerDistance_ = 0;
};

}  // namespace zd
