#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry/Texture.h"
#include "platform/math/Rect.h"

namespace zd {

/// Flat triangles to blend over the picture, in order. Positions are pixels from the screen's top left corner.
struct DrawList {
  struct Vertex {
    Vec2 position;
    Vec2 uv;  ///< (0, 0) is the texture's top left corner.
    Rgba8 color;
  };

  struct Batch {
    TextureRef texture;  ///< Empty for plain colour.
    Rect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
};

}  // namespace zd
