#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>

#include "platform/physics/Volume.h"

/// Conversions to and from Bullet, for this folder's source files only.
namespace zd {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

/// For a shape that is not a mesh. The result is centred on the origin and not rotated.
std::unique_ptr<btConvexShape> MakeConvex(const Volume& shape);

}  // namespace zd
