#pragma once

#include "platform/geometry/Mesh.h"
#include "platform/math/Random.h"
#include "platform/math/Rect.h"

/// The colours of the island's land and water, and what grows on it.
namespace zd {

class MeshBuilder;

Color GroundColor(Vec3 point, Vec3 normal);
Color SeaColor(Vec2 point);

/// Grass, flowers and crops on an area; `density` is 1 at the lushest.
MeshRef GrowFoliage(const Rect& area, float density);

/// A tuft of grass with flowers among it.
void AddFlowers(MeshBuilder& mesh, Vec3 root, Random& random);

}  // namespace zd
