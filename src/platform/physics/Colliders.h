#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMesh.h"

/// The kinds of collider. Sizes and centres are in the object's own space.
namespace zd {

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : size(size) { this->center = center; }
  Volume WorldShape() const override;

  Vec3 size;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : radius(radius) { this->center = center; }
  Volume WorldShape() const override;

  float radius;
};

/// Along the object's y axis; the height includes both caps.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider(float radius, float height, Vec3 center = Vec3(0)) : radius(radius), height(height) {
    this->center = center;
  }
  Volume WorldShape() const override { return Upright(Volume::Kind::Capsule, radius, height); }

  float radius, height;
};

/// Along the object's y axis. As a trigger it is exact and cheap at any size.
class CylinderCollider final : public Collider {
 public:
  CylinderCollider(float radius, float height, Vec3 center = Vec3(0)) : radius(radius), height(height) {
    this->center = center;
  }
  Volume WorldShape() const override { return Upright(Volume::Kind::Cylinder, radius, height); }

  float radius, height;
};

/// A hollow surface, for scenery: it cannot be the shape of a rigid body.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(CollisionMeshRef mesh) : mesh_(std::move(mesh)) {}
  Volume WorldShape() const override;

 private:
  CollisionMeshRef mesh_;
};

/// The ground, from a heightfield, which is in world space whatever the object's place. Characters walk up any slope
/// of it, and one found beneath it is lifted to the surface.
class TerrainCollider final : public Collider {
 public:
  explicit TerrainCollider(CollisionMeshRef ground);
  Volume WorldShape() const override { return {Volume::Kind::Mesh, Vec3(0), kNoRotation, Vec3(1), ground_.get()}; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  CollisionMeshRef ground_;
};

}  // namespace zd
