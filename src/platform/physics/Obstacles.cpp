#include "platform/physics/Obstacles.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

namespace zd {
namespace {

constexpr float kClearance = 0.02f;
constexpr int kMostPushes = 4;
constexpr int kMostSweepSteps = 16;
constexpr float kGlancing = 1e-5f;

/// The part of a box near `reach`. Distances to a floor hundreds of units wide would come out too coarse.
std::optional<Volume> Cropped(Volume box, const Bounds& reach) {
  const Bounds local = box.ToLocal(reach);
  const Bounds part{glm::max(local.min, -box.size), glm::min(local.max, box.size)};
  if (glm::any(glm::greaterThan(part.min, part.max))) return std::nullopt;
  box.center = box.ToWorld(part.Center());
  box.size = part.Size() * 0.5f;
  return box;
}

}  // namespace

// Two characters that overlap are parted by whichever came into the other. One that another came into leaves it be,
// as it was: on a network the other is a copy, a little behind its owner, who parts them on his own client. Were both
// to step aside, two who stand on one spot would step the same way, again and again as each copy caught up.
void Obstacles::Gather(const std::vector<Collider*>& solids, const Object& character, const Bounds& reach,
                       std::optional<Vec3> stoodAt) {
  std::optional<Volume> core;
  if (stoodAt) {
    core = Volume{
        Volume::Kind::Capsule, *stoodAt, kNoRotation, {halfSize_.x / 2, halfSize_.y - halfSize_.x, halfSize_.x / 2}};
  }
  for (const Collider* collider : solids) {
    if (collider->Self().IsWithin(character) || collider->Self().Find<RigidBody>()) continue;
    std::optional<Volume> shape = collider->WorldShape();
    if (shape->mesh) {
      if (!shape->mesh->Field()) AddTriangles(*shape, reach, *collider);
      continue;
    }
    const bool mobile = collider->IsMobile();
    if (mobile && core && shape->Touches(*core)) continue;  // Deep inside: it walks out of it, whichever way.
    if (shape->kind == Volume::Kind::Box) shape = Cropped(*shape, reach);
    if (!shape) continue;
    Piece& piece =
        pieces_.emplace_back(MakeConvex(*shape), shape->center, shape->rotation, shape->Extent(), collider, mobile);
    if (mobile) {
      const std::optional<Gap> before = stoodAt ? Measure(piece, *stoodAt) : std::nullopt;
      piece.entered = !stoodAt || !before || before->width >= 0;
    }
  }
}

void Obstacles::AddTriangles(const Volume& shape, const Bounds& reach, const Collider& collider) {
  std::vector<Vec3> corners;
  shape.Triangulate(reach, corners);
  for (size_t i = 0; i < corners.size(); i += 3) {
    const Vec3 a = corners[i], b = corners[i + 1], c = corners[i + 2];
    auto triangle = std::make_unique<btTriangleShape>(ToBullet(Vec3(0)), ToBullet(b - a), ToBullet(c - a));
    triangle->setMargin(0);
    const Bounds extent{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    pieces_.push_back({std::move(triangle), a, kNoRotation, extent, &collider, false});
  }
}

Vec3 Obstacles::PushOut(Vec3 at) const {
  for (int push = 0; push < kMostPushes; ++push) {
    const Vec3 before = at;
    for (const Piece& piece : pieces_) {
      if ((piece.mobile && !piece.entered) || !IsNear(piece, at, at)) continue;
      const std::optional<Gap> gap = Measure(piece, at);
      if (!gap || gap->width >= 0) continue;
      // Another character moves aside, never up: one that lands on another's head slides off it.
      at += piece.mobile ? AsideFrom(piece, at) : gap->normal * (kClearance - gap->width);
    }
    if (at == before) break;
  }
  return at;
}

Vec3 Obstacles::AsideFrom(const Piece& other, Vec3 at) const {
  Vec3 away = Flat(at - other.center);
  if (glm::length(away) < kClearance) away = {1, 0, 0};  // One directly above another.
  const float apart = glm::length(away), needed = halfSize_.x + other.extent.Size().x * 0.5f + kClearance;
  return away / apart * std::max(needed - apart, 0.0f);
}

std::optional<Obstacles::Hit> Obstacles::Sweep(Vec3 from, Vec3 motion) const {
  std::optional<Hit> first;
  for (const Piece& piece : pieces_) {
    if (!IsNear(piece, from, from + motion)) continue;
    const std::optional<Hit> hit = SweepAt(piece, from, motion);
    // Where pieces meet, as the triangles of a floor do, the one that faces the motion most squarely speaks for all.
    const auto rank = [&](const Hit& of) { return std::pair(of.fraction, glm::dot(of.normal, motion)); };
    if (hit && (!first || rank(*hit) < rank(*first))) first = hit;
  }
  return first;
}

bool Obstacles::IsNear(const Piece& piece, Vec3 from, Vec3 to) const {
  const Vec3 reach = halfSize_ + kClearance;
  return glm::all(glm::lessThanEqual(glm::min(from, to) - reach, piece.extent.max)) &&
         glm::all(glm::greaterThanEqual(glm::max(from, to) + reach, piece.extent.min));
}

std::optional<Obstacles::Gap> Obstacles::Measure(const Piece& piece, Vec3 at) const {
  // Around the capsule's centre, where floats are finest.
  const btTransform own = btTransform::getIdentity(), other = ToBullet(piece.center - at, piece.rotation);
  const btVector3 guess(0, 1, 0);
  btGjkEpaSolver2::sResults found;
  // This distance is between the two shapes' cores: Bullet keeps a capsule's radius as a margin around its axis.
  if (btGjkEpaSolver2::Distance(capsule_.get(), own, piece.shape.get(), other, guess, found) &&
      found.distance > kClearance) {
    const Vec3 normal = FromBullet(found.normal);
    return Gap{found.distance - capsule_->getMargin() - piece.shape->getMargin(), normal,
               at + FromBullet(found.witnesses[1]) + normal * piece.shape->getMargin()};
  }
  if (!btGjkEpaSolver2::Penetration(capsule_.get(), own, piece.shape.get(), other, guess, found)) return std::nullopt;
  return Gap{found.distance, FromBullet(found.normal), at + FromBullet(found.witnesses[1])};
}

// A convex piece lies wholly behind the plane at its nearest point, so the capsule may always advance to that plane.
std::optional<Obstacles::Hit> Obstacles::SweepAt(const Piece& piece, Vec3 from, Vec3 motion) const {
  float fraction = 0;
  for (int step = 0;; ++step) {
    const std::optional<Gap> gap = Measure(piece, from + motion * fraction);
    if (!gap) return std::nullopt;
    const float closing = -glm::dot(motion, gap->normal);
    if (closing < kGlancing || gap->width - closing * (1 - fraction) > kClearance / 2) return std::nullopt;
    if (gap->width < kClearance * 1.1f || step == kMostSweepSteps) {
      return Hit{fraction, gap->normal, gap->point, piece.collider};
    }
    fraction += (gap->width - kClearance) / closing;
    if (fraction >= 1) return std::nullopt;
  }
}

}  // namespace zd
