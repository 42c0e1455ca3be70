/*
 * Builds the Bullet shape that matches a Volume's kind and size.
 */
#include "platform/physics/Bullet.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace zd {

std::unique_ptr<btConvexShape> MakeConvex(const Volume& shape) {
  const Vec3 size = shape.size;
  if (shape.kind == Volume::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(size));
  if (shape.kind == Volume::Kind::Cylinder) return std::make_unique<btCylinderShape>(ToBullet(size));
  if (size.y == 0) return std::make_unique<btSphereShape>(size.x);
  // Bullet wants the full length between the cap centres, and size.y is half of it: a size.y of 2
  // gives 4.
  return std::make_unique<btCapsuleShape>(size.x, 2 * size.y);
}

}  // namespace zd
