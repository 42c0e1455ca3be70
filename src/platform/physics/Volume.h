#pragma once

#include <optional>
#include <vector>

#include "platform/math/Bounds.h"

namespace zd {

class CollisionMesh;

/// Where something that moves along a line first touches a surface.
struct Impact {
  float fraction;  ///< Of the line.
  Vec3 normal;
};

/// A collider's geometry as it stands in the world.
struct Volume {
  enum class Kind { Box, Capsule, Cylinder, Mesh };

  static Volume Sphere(Vec3 center, float radius) { return {Kind::Capsule, center, kNoRotation, {radius, 0, radius}}; }

  Bounds Extent() const;
  /// A line that starts inside a box, capsule or cylinder does not hit it.
  std::optional<Impact> Cast(Vec3 from, Vec3 to) const;
  /// `other` counts as the ball within its extent unless it is a capsule. Only the surface of a mesh is touched.
  bool Touches(const Volume& other) const;
  /// Appends three corners for each triangle that may reach into `area`. A round shape gives an eight-sided prism.
  void Triangulate(const Bounds& area, std::vector<Vec3>& corners) const;

  Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - center); }
  Vec3 ToWorld(Vec3 point) const { return center + rotation * point; }
  /// The box along this shape's own axes that holds `area`.
  Bounds ToLocal(const Bounds& area) const;

  Kind kind;
  Vec3 center;
  Quat rotation;
  /// Box: half its sides. Capsule and cylinder: x and z are the radius, y is half the straight part. Mesh: its scale.
  Vec3 size;
  const CollisionMesh* mesh = nullptr;
};

inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

}  // namespace zd
