#pragma once

#include <filesystem>

#include "platform/navigation/NavMesh.h"

namespace zd {

/// What the expansion file holds: the data that takes too long to make when the game starts. The start scene fills a
/// client's `Get<Expansion>()`; copies share their data.
struct Expansion {
  /// Nothing if the file is missing, cut short or damaged.
  static std::optional<Expansion> Read(const std::filesystem::path& file);
  /// `islandMesh` is what `BakeNavMesh` made. False if the file cannot be written.
  static bool Write(const std::filesystem::path& file, std::span<const std::byte> islandMesh);

  NavMeshRef islandMesh;
};

/// FNV-1a: it finds damage, and is no defence against forgery.
std::uint64_t Checksum(std::span<const std::byte> bytes);

}  // namespace zd
