#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

class dtNavMesh;

namespace zd {

/// The walkable surface of a map, which every client shares.
class NavMesh {
 public:
  /// Takes what BakeNavMesh made. Null if the bytes are something else, cut short or too many tiles to address.
  static std::shared_ptr<const NavMesh> Load(std::span<const std::byte> baked);
  ~NavMesh();

  const dtNavMesh& Tiles() const { return *tiles_; }

 private:
  NavMesh();

  std::vector<std::byte> storage_;  ///< The tiles live in it.
  std::unique_ptr<dtNavMesh> tiles_;
};

using NavMeshRef = std::shared_ptr<const NavMesh>;

}  // namespace zd
