#pragma once

#include "platform/geometry/Mesh.h"
#include "platform/geometry/Texture.h"

namespace zd {

/// A lit picture of a mesh turned by `turn` and seen along +z, as large as fits, with a pale rim on a clear ground.
TextureRef Thumbnail(const Mesh& mesh, Quat turn, int width, int height);

}  // namespace zd
