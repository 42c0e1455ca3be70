/*
 * Stores the baked navigation mesh in a file behind a heading line with its checksum, and reads it
 * back only if the two agree. Reading and writing build the heading with the same function, so a
 * change to its format makes existing files unreadable.
 */
#include "common/Expansion.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace zd {
namespace {

/// The file is this line and then the data.
std::string HeadingFor(std::span<const std::byte> data) { return fmt::format("Zandrift {:016x}\n", Checksum(data)); }

}  // namespace

std::optional<Expansion> Expansion::Read(const std::filesystem::path& file) {
  std::ostringstream stream;
  stream << std::ifstream(file, std::ios::binary).rdbuf();
  const std::string_view contents = stream.view();
  // Without a line break, `find` gives npos and adding 1 wraps to 0: the whole text counts as
  // data, and the heading test rejects it. A missing file reads as empty and fails likewise.
  const auto data = std::as_bytes(std::span(contents.substr(contents.find('\n') + 1)));
  if (!contents.starts_with(HeadingFor(data))) return std::nullopt;
  NavMeshRef mesh = NavMesh::Load(data);
  return mesh ? std::optional(Expansion{std::move(mesh)}) : std::nullopt;
}

bool Expansion::Write(const std::filesystem::path& file, std::span<const std::byte> islandMesh) {
  std::ofstream stream(file, std::ios::binary);
  stream << HeadingFor(islandMesh);
  // The flush comes before the test, so that a failure to write out buffered bytes is reported
  // too.
  return stream.write(reinterpret_cast<const char*>(islandMesh.data()), std::ssize(islandMesh)).flush().good();
}

std::uint64_t Checksum(std::span<const std::byte> bytes) {
  std::uint64_t sum = 0xcbf29ce484222325;
  for (const std::byte byte : bytes) sum = (sum ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001b3;
  return sum;
}

}  // namespace zd
