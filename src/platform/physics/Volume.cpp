/*
 * Answers casts and overlaps by moving the question into a shape's own space and the answer back
 * into the world. For the convex shapes both rest on Nearest: CastAtConvex steps towards the point
 * that it gives, and CapsuleTouches goes back and forth between that point and the capsule's axis.
 * A mesh leaves casts to its CollisionMesh, while its overlaps are tested on the triangles that
 * Triangulate collects.
 */
#include "platform/physics/Volume.h"

#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

#include "platform/physics/Bullet.h"
#include "platform/physics/CollisionMesh.h"

namespace zd {
namespace {

// A cast aims to stop this far from the surface and accepts anything closer than twice as much.
// Below a quarter of it, the direction away from the surface is too short to give a normal.
constexpr float kSurfaceThickness = 0.002f;
constexpr int kMostCastSteps = 32;
constexpr int kTouchSteps = 4;
constexpr int kPrismSides = 8;

// Adds up how far each turned half side reaches along the world's axes. A half size of (1, 1, 1)
// turned by 45 degrees about y reaches 1.41 in x and z, and still 1 in y.
Bounds Rotated(Vec3 center, Quat rotation, Vec3 halfSize) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 reach = glm::abs(axes[0] * halfSize.x) + glm::abs(axes[1] * halfSize.y) + glm::abs(axes[2] * halfSize.z);
  return {center - reach, center + reach};
}

// A capsule's `size.y` leaves out its round ends: a radius of 0.5 and a y of 1 make a half height
// of 1.5.
Vec3 HalfSize(const Volume& shape) {
  return shape.kind == Volume::Kind::Capsule ? shape.size + kUp * shape.size.x : shape.size;
}

Vec3 Limited(Vec3 vector, float length) {
  const float actual = glm::length(vector);
  return actual > length ? vector * (length / actual) : vector;
}

/// The point of a box, capsule or cylinder nearest to `point`, in the shape's own space; from inside, `point` itself.
Vec3 Nearest(const Volume& shape, Vec3 point) {
  if (shape.kind == Volume::Kind::Box) return glm::clamp(point, -shape.size, shape.size);
  const Vec3 onAxis = kUp * std::clamp(point.y, -shape.size.y, shape.size.y);
  // A capsule limits the whole offset from the axis, which rounds its ends; a cylinder limits only
  // the horizontal part, which keeps them flat.
  return onAxis + Limited(shape.kind == Volume::Kind::Cylinder ? Flat(point) : point - onAxis, shape.size.x);
}

Vec3 NearestOnTriangle(const Vec3* corners, Vec3 point) {
  btSubSimplexClosestResult result;
  btVoronoiSimplexSolver().closestPtPointTriangle(ToBullet(point), ToBullet(corners[0]), ToBullet(corners[1]),
                                                  ToBullet(corners[2]), result);
  return FromBullet(result.m_closestPointOnSimplex);
}

/// Closes in on the nearest points of a capsule's axis and a convex body by projecting each on the other in turn.
bool CapsuleTouches(const Volume& capsule, auto nearestOnBody) {
  const Vec3 axis = capsule.rotation * kUp;
  Vec3 onAxis = capsule.center;
  for (int step = 0; step < kTouchSteps; ++step) {
    const Vec3 onBody = nearestOnBody(onAxis);
    // Clamped to the straight part. A sphere has none, so its point stays at the centre and the
    // first pass settles the answer.
    onAxis =
        capsule.center + axis * std::clamp(glm::dot(onBody - capsule.center, axis), -capsule.size.y, capsule.size.y);
    if (glm::distance(onAxis, onBody) <= capsule.size.x) return true;
  }
  return false;
}

/// Advances to the plane that touches the shape at its nearest point, again and again; that never passes a convex
/// shape.
std::optional<Impact> CastAtConvex(const Volume& shape, Vec3 point, Vec3 line) {
  // `line` keeps its full length, so `closing` is the approach over the whole line and `advance` a
  // share of it. From 10 away, with a line of 20 straight at a face, the first step adds (10 -
  // 0.002) / 20 = 0.4999, and the second finds a distance of 0.002 and reports the hit.
  float fraction = 0;
  for (int step = 0; step < kMostCastSteps; ++step) {
    const Vec3 away = point - Nearest(shape, point);
    const float distance = glm::length(away);
    if (distance < kSurfaceThickness / 4) {
      // On the first step this means a start inside, which is no hit. Later the point has arrived,
      // and the reversed line serves as the normal.
      if (step == 0) return std::nullopt;
      return Impact{fraction, -glm::normalize(line)};
    }
    const Vec3 normal = away / distance;
    const float closing = -glm::dot(line, normal);
    // A convex shape lies wholly behind the plane through its nearest point, so a line that does
    // not approach that plane can never hit. This comes before the distance test so that a line
    // may leave a surface that it starts on. A line of no length ends here too.
    if (closing <= 0) return std::nullopt;
    if (distance < 2 * kSurfaceThickness) return Impact{fraction, normal};
    const float advance = (distance - kSurfaceThickness) / closing;
    fraction += advance;
    if (fraction > 1) return std::nullopt;
    point += line * advance;
  }
  return std::nullopt;
}

std::vector<Vec3> Outline(const Volume& shape) {
  const float x = shape.size.x, z = shape.size.z;
  if (shape.kind == Volume::Kind::Box) return {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}};
  std::vector<Vec3> outline;
  // The corners lie on the circle, so the middle of each side falls short of it, at about 0.92 of
  // the radius.
  for (int i = 0; i < kPrismSides; ++i) outline.push_back(Euler(0, i * 360.0f / kPrismSides, 0) * kForward * x);
  return outline;
}

}  // namespace

Bounds Volume::Extent() const {
  if (!mesh) return Rotated(center, rotation, HalfSize(*this));
  return Rotated(ToWorld(mesh->Extent().Center() * size), rotation, mesh->Extent().Size() * size * 0.5f);
}

Bounds Volume::ToLocal(const Bounds& area) const {
  return Rotated(ToLocal(area.Center()), glm::conjugate(rotation), area.Size() * 0.5f);
}

std::optional<Impact> Volume::Cast(Vec3 from, Vec3 to) const {
  // Dividing both ends by the scale leaves the fraction as it is, since scaling keeps the
  // proportions along a line. No part of the scale may be zero.
  std::optional<Impact> impact = mesh ? mesh->Cast(ToLocal(from) / size, ToLocal(to) / size)
                                      : CastAtConvex(*this, ToLocal(from), glm::conjugate(rotation) * (to - from));
  // Normals scale inversely to points, or they would no longer stand upright on the surface. At a
  // scale of (2, 1, 1), a normal of (0.71, 0.71, 0) becomes (0.45, 0.89, 0).
  if (impact) impact->normal = rotation * (mesh ? glm::normalize(impact->normal / size) : impact->normal);
  return impact;
}

bool Volume::Touches(const Volume& other) const {
  if (other.kind != Kind::Capsule) {
    const Bounds extent = other.Extent();
    const Vec3 sides = extent.Size();
    // The ball takes the shortest side: an extent of 4 by 2 by 6 gives a radius of 1. A sphere is
    // a capsule, so this calls itself only once.
    return Touches(Sphere(extent.Center(), std::min({sides.x, sides.y, sides.z}) / 2));
  }
  if (!mesh) return CapsuleTouches(other, [&](Vec3 point) { return ToWorld(Nearest(*this, ToLocal(point))); });

  std::vector<Vec3> corners;
  Triangulate(other.Extent(), corners);
  for (size_t i = 0; i < corners.size(); i += 3) {
    if (CapsuleTouches(other, [&](Vec3 point) { return NearestOnTriangle(&corners[i], point); })) return true;
  }
  return false;
}

void Volume::Triangulate(const Bounds& area, std::vector<Vec3>& corners) const {
  const size_t first = corners.size();
  if (mesh) {
    const Bounds local = ToLocal(area);
    Bounds unscaled;
    // Both ends go in as points because a negative scale swaps them: 1 and 3 divided by -2 are
    // -0.5 and -1.5.
    unscaled.Add(local.min / size);
    unscaled.Add(local.max / size);
    mesh->Collect(unscaled, corners);
  } else {
    const std::vector<Vec3> outline = Outline(*this);
    const Vec3 up = kUp * HalfSize(*this).y;
    for (size_t i = 0; i < outline.size(); ++i) {
      const Vec3 a = outline[i], b = outline[(i + 1) % outline.size()];
      // One triangle of the top, one of the bottom and two of the wall for each side: 16 for a
      // box, 32 for a round shape, whatever the `area`.
      corners.insert(corners.end(),
                     {a + up, b + up, up, b - up, a - up, -up, a - up, b - up, b + up, a - up, b + up, a + up});
    }
  }
  // Starts at `first` to leave alone what the caller had already gathered.
  for (size_t i = first; i < corners.size(); ++i) corners[i] = ToWorld(mesh ? corners[i] * size : corners[i]);
}

}  // namespace zd
