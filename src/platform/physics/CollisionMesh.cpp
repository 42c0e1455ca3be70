/*
 * Wraps a triangle mesh or a heightfield in a Bullet shape that can be ray cast, searched for
 * triangles and lent to the rigid-body simulation. Both wrappers use the same ray callback and
 * triangle collector. Each holds on to its source, because Bullet reads the vertices or heights in
 * place, and what Instance returns refers to the wrapper's own shape, so the wrapper must outlive
 * it.
 */
#include "platform/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "platform/physics/Bullet.h"
#include "platform/scene/Log.h"

namespace zd {
namespace {

struct NearestTriangle : btTriangleRaycastCallback {
  NearestTriangle(Vec3 from, Vec3 to) : btTriangleRaycastCallback(ToBullet(from), ToBullet(to)) {}

  // With no flags set, Bullet tests both faces of a triangle and turns the normal towards the
  // start of the ray.
  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
    impact = {fraction, FromBullet(normal)};
    // Bullet shortens the ray to the returned fraction, so a later report can only be nearer and
    // the last one stored is the nearest.
    return fraction;
  }

  std::optional<Impact> impact;
};

void CollectFrom(const btConcaveShape& shape, Vec3 origin, const Bounds& area, std::vector<Vec3>& corners) {
  struct Collector : btTriangleCallback {
    Collector(Vec3 origin, std::vector<Vec3>& corners) : origin(origin), corners(corners) {}
    void processTriangle(btVector3* triangle, int, int) override {
      for (int i = 0; i < 3; ++i) corners.push_back(origin + FromBullet(triangle[i]));
    }
    Vec3 origin;
    std::vector<Vec3>& corners;
  } collector(origin, corners);
  // The area goes into the shape's space and the corners come back out: with an origin at x 10, an
  // area from x 12 to 14 is searched as 2 to 4.
  shape.processAllTriangles(&collector, ToBullet(area.min - origin), ToBullet(area.max - origin));
}

class TriangleTree final : public CollisionMesh {
 public:
  explicit TriangleTree(MeshRef mesh) : mesh_(std::move(mesh)) {
    btIndexedMesh part;
    part.m_numTriangles = mesh_->indices.size() / 3;
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh_->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = mesh_->vertices.size();
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh_->vertices.front().position);
    // A stride of a whole Vertex lets Bullet step over whatever else a vertex holds besides its
    // position.
    part.m_vertexStride = sizeof(Vertex);
    triangles_.addIndexedMesh(part);
    shape_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_, /*useQuantizedAabbCompression=*/true);
    for (const Vertex& vertex : mesh_->vertices) extent_.Add(vertex.position);
  }

  void Collect(const Bounds& area, std::vector<Vec3>& corners) const override {
    CollectFrom(*shape_, Vec3(0), area, corners);
  }

  std::optional<Impact> Cast(Vec3 from, Vec3 to) const override {
    NearestTriangle nearest(from, to);
    shape_->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.impact;
  }

  std::unique_ptr<btCollisionShape> Instance(Vec3 scale) const override {
    return std::make_unique<btScaledBvhTriangleMeshShape>(shape_.get(), ToBullet(scale));
  }

 private:
  // The order matters: members are destroyed last to first, so the shape goes before the triangle
  // view it reads, and that goes before the mesh.
  MeshRef mesh_;
  btTriangleIndexVertexArray triangles_;
  std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

/// Bullet centres a heightfield on the middle of its extent.
class HeightGrid final : public CollisionMesh {
 public:
  explicit HeightGrid(HeightfieldRef field) : field_(std::move(field)) {
    const auto [lowest, highest] = std::ranges::minmax(field_->heights);
    // The two opposite corners, at the lowest and highest heights, give an extent whose centre is
    // Bullet's origin for the grid. Heights from 2 to 10 centre on 6, so a peak at 10 is at 4 in
    // the shape's space.
    extent_.Add(Flat(field_->PointAt(0, 0)) + kUp * lowest);
    extent_.Add(Flat(field_->PointAt(field_->columns - 1, field_->rows - 1)) + kUp * highest);
    shape_ = std::make_unique<btHeightfieldTerrainShape>(field_->columns, field_->rows, field_->heights.data(), lowest,
                                                         highest, /*upAxis=*/1, /*flipQuadEdges=*/false);
    // Bullet's cells are one unit wide, so x and z are stretched to the spacing, while heights are
    // used as they are.
    shape_->setLocalScaling({field_->spacing, 1, field_->spacing});
    shape_->buildAccelerator();
  }

  const Heightfield* Field() const override { return field_.get(); }

  void Collect(const Bounds& area, std::vector<Vec3>& corners) const override {
    CollectFrom(*shape_, extent_.Center(), area, corners);
  }

  std::optional<Impact> Cast(Vec3 from, Vec3 to) const override {
    // Both ends shift alike, which changes neither the fraction nor the normal, so the result
    // needs no shift back.
    NearestTriangle nearest(from - extent_.Center(), to - extent_.Center());
    shape_->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.impact;
  }

  std::unique_ptr<btCollisionShape> Instance(Vec3) const override {
    // The scale is ignored. The compound is there to carry the offset from Bullet's centred origin
    // to the field's real place, and it does not own its child.
    auto placed = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    placed->addChildShape(ToBullet(extent_.Center(), kNoRotation), shape_.get());
    return placed;
  }

 private:
  HeightfieldRef field_;
  std::unique_ptr<btHeightfieldTerrainShape> shape_;
};

}  // namespace

CollisionMeshRef CollisionMesh::From(MeshRef mesh) {
  if (mesh->indices.empty()) Fail("A collision mesh needs triangles");
  return std::make_shared<TriangleTree>(std::move(mesh));
}

CollisionMeshRef CollisionMesh::From(HeightfieldRef field) { return std::make_shared<HeightGrid>(std::move(field)); }

}  // namespace zd
