/*
 * Reads baked bytes back into a Detour mesh. Load copies them into `storage_`, then Take moves
 * values off the front of the remaining span while each tile is handed to Detour in place.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <cstring>

#include "platform/navigation/NavFormat.h"

namespace zd {
namespace {

// Copies instead of casting, so the value need not be aligned. On failure the span and the value
// stay as they were.
template <class T>
bool Take(std::span<std::byte>& bytes, T& value) {
  if (bytes.size() < sizeof value) return false;
  std::memcpy(&value, bytes.data(), sizeof value);
  bytes = bytes.subspan(sizeof value);
  return true;
}

}  // namespace

NavMesh::NavMesh() : tiles_(std::make_unique<dtNavMesh>()) {}
NavMesh::~NavMesh() = default;

std::shared_ptr<const NavMesh> NavMesh::Load(std::span<const std::byte> baked) {
  std::shared_ptr<NavMesh> mesh(new NavMesh);
  mesh->storage_.assign(baked.begin(), baked.end());
  std::span<std::byte> rest = mesh->storage_;

  NavFileHeader header;
  // A tile takes up more than one byte, so a count above the bytes left must be wrong; it is
  // refused before Detour allocates for it.
  if (!Take(rest, header) || header.magic != NavFileHeader::kMagic || header.tileCount > rest.size()) return nullptr;
  const dtNavMeshParams params{{header.origin[0], header.origin[1], header.origin[2]},
                               header.tileSize,
                               header.tileSize,
                               std::max<int>(header.tileCount, 2),
                               std::max<int>(header.mostPolygonsInTile, 2)};
  if (dtStatusFailed(mesh->tiles_->init(&params))) return nullptr;

  for (uint32_t i = 0; i < header.tileCount; ++i) {
    uint32_t size = 0;
    if (!Take(rest, size) || size < sizeof(dtMeshHeader) || size > rest.size()) return nullptr;
    auto* data = reinterpret_cast<unsigned char*>(rest.data());
    // Without DT_TILE_FREE_DATA among the flags Detour does not free the data, which remains
    // `storage_`'s.
    if (dtStatusFailed(mesh->tiles_->addTile(data, size, 0, 0, nullptr))) return nullptr;
    rest = rest.subspan(size);
  }
  return mesh;
}

}  // namespace zd
