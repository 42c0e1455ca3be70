#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/Prefs.h"

namespace SQLite {
class Database;
}

namespace zd {

/// The folder for the game's data when none is named: "zandrift" in the XDG data folder.
std::filesystem::path DefaultDataFolder();

/// The persisted values on disk. A commit is atomic: a crash leaves the old state or the new one.
class PrefsFile {
 public:
  struct Opened {
    std::unique_ptr<PrefsFile> file;  ///< Empty if the folder cannot be used.
    std::string problem;              ///< Why not, or that a damaged file was set aside; empty if all is well.
  };

  static Opened Open(const std::filesystem::path& folder);
  ~PrefsFile();

  /// The values as last committed.
  const Prefs& Committed() const { return committed_; }

  /// Writes `prefs` if they differ from what is on disk. Returns what went wrong, or nothing.
  [[nodiscard]] std::string Commit(const Prefs& prefs);

 private:
  explicit PrefsFile(const std::filesystem::path& path);

  std::unique_ptr<SQLite::Database> database_;
  Prefs committed_;
};

}  // namespace zd
