#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/geometry/Heightfield.h"
#include "platform/geometry/Mesh.h"
#include "platform/physics/Volume.h"

class btCollisionShape;

namespace zd {

class CollisionMesh;
using CollisionMeshRef = std::shared_ptr<const CollisionMesh>;

/// Triangles with a search structure, solid from both sides. Make one for a mesh or a heightfield once, and share it
/// between all its colliders in every client. Everything here is in the space of the source.
class CollisionMesh {
 public:
  static CollisionMeshRef From(MeshRef mesh);
  static CollisionMeshRef From(HeightfieldRef field);
  virtual ~CollisionMesh() = default;

  const Bounds& Extent() const { return extent_; }
  /// Null unless it was made from a heightfield.
  virtual const Heightfield* Field() const { return nullptr; }
  /// Appends three corners for each triangle that may reach into `area`.
  virtual void Collect(const Bounds& area, std::vector<Vec3>& corners) const = 0;
  virtual std::optional<Impact> Cast(Vec3 from, Vec3 to) const = 0;
  /// A light shape for the rigid-body simulation that refers to this one.
  virtual std::unique_ptr<btCollisionShape> Instance(Vec3 scale) const = 0;

 protected:
  Bounds extent_;
};

}  // namespace zd
