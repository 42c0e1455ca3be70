#pragma once

#include <span>

#include "platform/geometry/Mesh.h"

namespace zd {

/// Assembles a flat-shaded mesh from simple solids. Colour, slot and frame hold for what is added after them.
class MeshBuilder {
 public:
  MeshBuilder& Paint(Color color);
  MeshBuilder& Slot(int slot);
  /// Enters a frame placed within the current one, until the matching `Pop`.
  MeshBuilder& Push(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1));
  MeshBuilder& Push(const Mat4& frame);
  MeshBuilder& Pop();

  /// Corners go clockwise, seen from the visible side.
  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  /// A flat convex face.
  MeshBuilder& Polygon(std::span<const Vec3> corners);

  MeshBuilder& Box(Vec3 center, Vec3 size, Vec3 eulerDegrees = Vec3(0));
  /// A convex outline in the x-y plane, in either direction, extruded along z.
  MeshBuilder& Prism(std::span<const Vec2> outline, float fromZ, float toZ);
  /// A closed tube between two points; a radius of 0 makes it a cone.
  MeshBuilder& Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
  MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 8, int rings = 5);
  /// Another mesh in its own colours, its slots counted from the current one.
  MeshBuilder& Append(const Mesh& mesh);

  MeshRef Build() const;

 private:
  /// Joins two clockwise rings of equal length with quads and closes both ends.
  void Loft(std::span<const Vec3> near, std::span<const Vec3> far);
  Vec3 Place(Vec3 point) const { return Vec3(frames_.back() * Vec4(point, 1)); }
  bool IsMirrored() const;
  void AddIndices(std::size_t slot, std::uint32_t a, std::uint32_t b, std::uint32_t c, bool mirrored);

  std::vector<Vertex> vertices_;
  std::vector<std::vector<std::uint32_t>> slots_{1};
  std::vector<Mat4> frames_{Mat4(1)};
  Rgba8 color_ = Pack(kWhite);
  std::size_t slot_ = 0;
};

}  // namespace zd
