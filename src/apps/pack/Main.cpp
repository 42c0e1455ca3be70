/*
 * Bakes the island's navigation mesh into an expansion file, or copies an earlier result. Pack
 * builds the island in a scene of its own, collects its corners and derives a cache name from
 * them. A readable file of that name is copied to the output; otherwise the mesh is baked, written
 * and, if there is a cache folder, remembered there.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "common/Expansion.h"
#include "content/island/Island.h"
#include "platform/navigation/NavBake.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/scene/Client.h"
#include "world/fixtures/DoorScript.h"

namespace zd {
namespace {

namespace fs = std::filesystem;

/// The sea begins here: nobody walks on its floor.
constexpr NavSettings kSettings{.lowestGround = -22};
/// Raise it when the baking itself changes, so that cached results are passed over.
constexpr int kBakeRevision = 1;

std::vector<Vec3> IslandGeometry() {
  Client client;
  client.scene.Build([&] { BuildIsland(client.scene, IslandTier::Plain); });
  // Anything under a DoorScript is left out, so that doors do not become fixed obstacles in the
  // mesh.
  return CollectNavGeometry(client, [](const Object& object) { return !object.FindInParents<DoorScript>(); });
}

// The revision, the settings and the geometry all go into the name. A change to one of them leads
// to another file, so old results need no deleting.
fs::path CacheName(std::span<const Vec3> corners) {
  return fmt::format("{}-{:x}-{:x}.obb", kBakeRevision, Checksum(std::as_bytes(std::span(&kSettings, 1))),
                     Checksum(std::as_bytes(corners)));
}

/// The cache only saves time, so a failure to fill it is no error.
void Remember(const fs::path& file, const fs::path& cached) {
  std::error_code ignored;
  // The copy is made under a name with the process id and then renamed within the same folder.
  // Runs that overlap neither share a draft nor find a half-written result under the final name.
  const fs::path draft = fmt::format("{}.{}", cached.string(), getpid());
  create_directories(cached.parent_path(), ignored);
  if (copy_file(file, draft, ignored)) rename(draft, cached, ignored);
}

bool Pack(const fs::path& output, const fs::path& cacheFolder) {
  const std::vector<Vec3> corners = IslandGeometry();
  const fs::path cached = cacheFolder / CacheName(corners);
  std::error_code error;
  // Without a folder, the cached path is a bare file name in the working directory, hence the test
  // before it is read or written.
  if (!cacheFolder.empty() && Expansion::Read(cached)) {
    return copy_file(cached, output, fs::copy_options::overwrite_existing, error);
  }
  if (!Expansion::Write(output, BakeNavMesh(corners, kSettings))) return false;
  if (!cacheFolder.empty()) Remember(output, cached);
  return true;
}

}  // namespace
}  // namespace zd

int main(int argc, char** argv) {
  std::filesystem::path output, cacheFolder;
  CLI::App app("Makes Zandrift's expansion file: the island's navigation mesh");
  app.add_option("output", output, "The file to write")->required();
  app.add_option("--cache", cacheFolder, "Bake only if this folder has no result for the same island")
      ->type_name("DIR");
  CLI11_PARSE(app, argc, argv);

  if (zd::Pack(output, cacheFolder)) return 0;
  fmt::print(stderr, "Cannot write {}\n", output.string());
  return 1;
}
