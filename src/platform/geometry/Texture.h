#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Color.h"

namespace zd {

/// A picture in memory, top row first. One without pixels is a target that a camera draws into.
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;
  std::uint32_t revision = 0;  ///< Raise it after changing the pixels, so that the renderer uploads them again.

  Rgba8& At(int x, int y) { return pixels[y * width + x]; }
  Rgba8 At(int x, int y) const { return pixels[y * width + x]; }
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace zd
