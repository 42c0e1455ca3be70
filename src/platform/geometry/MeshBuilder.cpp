/*
 * Builds a mesh face by face from simple solids, gathering vertices in one list and indices per
 * slot until Build joins them. The solids break down into quads and caps that all pass through
 * Polygon, which gives each face its own vertices and so a flat normal. Append copies finished
 * vertices instead and shares only the index step. Colour, slot and the top frame are read when a
 * face is added, so they must be set before it.
 */
#include "platform/geometry/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zd {
namespace {

/// A circle about the z axis, clockwise as seen looking along it.
std::vector<Vec3> Ring(float radius, float z, int sides) {
  std::vector<Vec3> ring;
  for (int i = 0; i < sides; ++i) {
    // The half step puts the middle of a side, not a corner, on the y axis: 4 sides start at 45
    // degrees and give an upright square.
    const float angle = 2 * kPi * (i + 0.5f) / sides;
    ring.emplace_back(radius * std::sin(angle), radius * std::cos(angle), z);
  }
  return ring;
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color color) {
  color_ = Pack(color);
  return *this;
}

MeshBuilder& MeshBuilder::Slot(int slot) {
  slot_ = slot;
  return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  return Push(Compose(position, Euler(eulerDegrees), scale));
}

MeshBuilder& MeshBuilder::Push(const Mat4& frame) {
  frames_.push_back(frames_.back() * frame);
  return *this;
}

// Needs a matching Push: the identity at the bottom must stay, since Place and IsMirrored read the
// last frame.
MeshBuilder& MeshBuilder::Pop() {
  frames_.pop_back();
  return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) { return Polygon(std::array{a, b, c}); }

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) { return Polygon(std::array{a, b, c, d}); }

MeshBuilder& MeshBuilder::Polygon(std::span<const Vec3> corners) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  const bool mirrored = IsMirrored();
  for (Vec3 corner : corners) vertices_.push_back({Place(corner), Vec3(0), color_});

  Vec3 area(0);
  for (std::uint32_t i = first + 2; i < vertices_.size(); ++i) {
    const Vec3 origin = vertices_[first].position;
    const Vec3 part = glm::cross(vertices_[i - 1].position - origin, vertices_[i].position - origin);
    // A quad with two equal neighbouring corners, as at a cone's tip, loses its empty triangle
    // here and keeps the other.
    if (part == Vec3(0)) continue;
    area += part;
    AddIndices(slot_, first, i - 1, i, mirrored);
  }
  // The cross products use placed corners, so a mirroring frame has flipped their sum. A face
  // without area gets kUp, as a zero vector cannot be normalized.
  const Vec3 normal = area == Vec3(0) ? kUp : glm::normalize(mirrored ? -area : area);
  for (std::size_t i = first; i < vertices_.size(); ++i) vertices_[i].normal = normal;
  return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, Vec3 eulerDegrees) {
  static constexpr std::array<Vec2, 4> kSquare{{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}};
  return Push(center, eulerDegrees, size).Prism(kSquare, -0.5f, 0.5f).Pop();
}

MeshBuilder& MeshBuilder::Prism(std::span<const Vec2> outline, float fromZ, float toZ) {
  std::vector<Vec3> near, far;
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - a.y * b.x;
    near.emplace_back(a, std::min(fromZ, toZ));
    far.emplace_back(a, std::max(fromZ, toZ));
  }
  // The sum is twice the signed area: the square in Box gives -2, which is clockwise. A positive
  // one is counterclockwise and gets reversed, because Loft expects clockwise rings.
  if (area > 0) {
    std::ranges::reverse(near);
    std::ranges::reverse(far);
  }
  Loft(near, far);
  return *this;
}

MeshBuilder& MeshBuilder::Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  Push(Compose(from, LookRotation(to - from)));
  Loft(Ring(fromRadius, 0, sides), Ring(toRadius, glm::distance(from, to), sides));
  return Pop();
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides, int rings) {
  // The inner frame stands the rings' z axis upright; the outer one then stretches the unit
  // sphere, so radii.y is half the height.
  Push(center, Vec3(0), radii).Push(Vec3(0), {-90, 0, 0});
  std::vector<Vec3> near = Ring(0, -1, sides);
  for (int ring = 1; ring <= rings; ++ring) {
    const float angle = kPi * ring / rings;
    // The sine of a rounded pi is not exactly 0, and Polygon drops only triangles of exactly no
    // area, so the last radius is set to 0.
    const std::vector<Vec3> far = Ring(ring == rings ? 0 : std::sin(angle), -std::cos(angle), sides);
    for (int i = 0; i < sides; ++i) Quad(near[i], far[i], far[(i + 1) % sides], near[(i + 1) % sides]);
    near = far;
  }
  return Pop().Pop();
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  const bool mirrored = IsMirrored();
  // The inverse transpose keeps normals perpendicular to their faces under uneven scale, and on
  // the same side when mirrored, so no negation is needed here.
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(frames_.back())));
  for (const Vertex& v : mesh.vertices)
    vertices_.push_back({Place(v.position), Normalized(normals * v.normal), v.color});
  for (std::size_t slot = 0; slot < mesh.slots.size(); ++slot) {
    const auto run = std::span(mesh.indices).subspan(mesh.slots[slot].firstIndex, mesh.slots[slot].indexCount);
    for (std::size_t i = 0; i < run.size(); i += 3) {
      AddIndices(slot_ + slot, first + run[i], first + run[i + 1], first + run[i + 2], mirrored);
    }
  }
  return *this;
}

MeshRef MeshBuilder::Build() const {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = vertices_;
  for (const auto& indices : slots_) {
    // Lists of 6 and 3 indices become the runs {0, 6} and {6, 3}. A slot number that was passed
    // over stays as an empty run, so later numbers hold.
    mesh->slots.push_back(
        {static_cast<std::uint32_t>(mesh->indices.size()), static_cast<std::uint32_t>(indices.size())});
    mesh->indices.insert(mesh->indices.end(), indices.begin(), indices.end());
  }
  for (const Vertex& vertex : vertices_) mesh->bounds.Add(vertex.position);
  return mesh;
}

void MeshBuilder::Loft(std::span<const Vec3> near, std::span<const Vec3> far) {
  for (std::size_t i = 0; i < near.size(); ++i) {
    const std::size_t next = (i + 1) % near.size();
    Quad(near[i], far[i], far[next], near[next]);
  }
  // A ring of radius 0 has equal points and needs no cap. The far cap is seen from the opposite
  // side, hence its reversed order.
  if (near[0] != near[1]) Polygon(near);
  if (far[0] != far[1]) Polygon(std::vector(far.rbegin(), far.rend()));
}

bool MeshBuilder::IsMirrored() const { return glm::determinant(glm::mat3(frames_.back())) < 0; }

void MeshBuilder::AddIndices(std::size_t slot, std::uint32_t a, std::uint32_t b, std::uint32_t c, bool mirrored) {
  if (slots_.size() <= slot) slots_.resize(slot + 1);
  slots_[slot].insert(slots_[slot].end(), {a, mirrored ? c : b, mirrored ? b : c});
}

}  // namespace zd
