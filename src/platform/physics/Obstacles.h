#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Bullet.h"

namespace zd {

class Collider;
class Object;

/// The solids around a character for one move, cut into convex pieces. The terrain is not among them.
class Obstacles {
 public:
  struct Hit {
    float fraction;
    Vec3 normal;
    Vec3 point;
    const Collider* collider;
  };

  /// Only the capsule's size counts; each question says where its centre is.
  explicit Obstacles(const Volume& capsule)
      : capsule_(MakeConvex(capsule)), halfSize_(capsule.Extent().Size() * 0.5f) {}

  /// Takes in what lies within `reach`, leaving out the character itself, rigid bodies and any other character that
  /// it already stood deep inside at `stoodAt`, where its last move ended (none for one that has just appeared).
  void Gather(const std::vector<Collider*>& solids, const Object& character, const Bounds& reach,
              std::optional<Vec3> stoodAt);
  /// The nearest place clear of the scenery, and beside any other character that it has come into since `stoodAt`.
  Vec3 PushOut(Vec3 at) const;
  /// The first thing that the capsule meets, a hair before touching it.
  std::optional<Hit> Sweep(Vec3 from, Vec3 motion) const;

 private:
  struct Piece {
    std::unique_ptr<btConvexShape> shape;
    Vec3 center;
    Quat rotation;
    Bounds extent;
    const Collider* collider;
    bool mobile;
    bool entered = false;  ///< Another character that this one has come into, and so steps aside out of.
  };

  struct Gap {
    float width;  ///< Negative for an overlap.
    Vec3 normal;  ///< Towards the capsule.
    Vec3 point;   ///< On the piece.
  };

  void AddTriangles(const Volume& shape, const Bounds& reach, const Collider& collider);
  bool IsNear(const Piece& piece, Vec3 from, Vec3 to) const;
  /// How far to step sideways out of another character's capsule.
  Vec3 AsideFrom(const Piece& other, Vec3 at) const;
  std::optional<Gap> Measure(const Piece& piece, Vec3 at) const;
  std::optional<Hit> SweepAt(const Piece& piece, Vec3 from, Vec3 motion) const;

  std::unique_ptr<btConvexShape> capsule_;
  Vec3 halfSize_;
  std::vector<Piece> pieces_;
};

}  // namespace zd
