#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

namespace zd {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Rgba8 color;
};

/// Coloured triangles. A triangle (a, b, c) faces along cross(b - a, c - a): clockwise, seen from outside.
struct Mesh {
  /// The run of `indices` that one material draws.
  struct Slot {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Slot> slots;
  Bounds bounds;
};

/// A finished mesh never changes, so every client, collider and renderer can share it.
using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace zd
