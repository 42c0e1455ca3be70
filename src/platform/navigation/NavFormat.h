#pragma once

#include <cstdint>

namespace zd {

/// The start of a baked navigation mesh. Each tile follows as a 32-bit size and that many bytes.
struct NavFileHeader {
  static constexpr uint32_t kMagic = 0x314e445a;  // "ZDN1"

  uint32_t magic = kMagic;
  uint32_t tileCount = 0;
  uint32_t mostPolygonsInTile = 1;
  float tileSize = 0;
  float origin[3] = {};
};

}  // namespace zd
