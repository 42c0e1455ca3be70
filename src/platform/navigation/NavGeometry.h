#pragma once

#include <functional>
#include <vector>

#include "platform/math/Math.h"

namespace zd {

class Client;
class Object;

/// The triangles of the scene's running solid colliders, for BakeNavMesh. Characters and rigid bodies are left out,
/// and so is whatever `include` refuses, such as doors.
std::vector<Vec3> CollectNavGeometry(Client& client, const std::function<bool(const Object&)>& include = nullptr);

}  // namespace zd
