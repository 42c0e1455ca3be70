/*
 * Keeps a Prefs in an SQLite table, one row per value, beside a copy in memory of what was last
 * written. Open makes the folder and runs the constructor, which creates the table if needed and
 * loads its rows into that copy. Commit compares new values with the copy, rewrites the table in
 * one transaction and then updates the copy. Both report SQLite's failures as text.
 */
#include "platform/storage/PrefsFile.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <cstdlib>

namespace zd {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 2000;

// A readable database whose prefs table lacks the key or value column also counts: the
// constructor's SELECT then fails with SQLITE_ERROR.
bool IsDamage(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

/// Renames a file to a name that nothing bears yet.
fs::path SetAside(const fs::path& path) {
  for (int number = 1;; ++number) {
    const fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
    if (fs::exists(aside)) continue;
    fs::rename(path, aside);
    return aside;
  }
}

}  // namespace

fs::path DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "zandrift";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/zandrift";
}

PrefsFile::Opened PrefsFile::Open(const fs::path& folder) {
  const fs::path path = folder / "profile.db";
  const auto open = [&] { return std::unique_ptr<PrefsFile>(new PrefsFile(path)); };
  try {
    fs::create_directories(folder);
    try {
      return {open(), {}};
    } catch (const SQLite::Exception& error) {
      if (!IsDamage(error)) throw;
      // The failed constructor has already destroyed its database handle, so the file is closed
      // before it is renamed and a new one made.
      const fs::path aside = SetAside(path);
      return {open(), fmt::format("The profile was damaged ({}) and is kept as {}", error.what(), aside.string())};
    }
  } catch (const std::exception& error) {
    return {nullptr, fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.what())};
  }
}

PrefsFile::PrefsFile(const fs::path& path)
    : database_(std::make_unique<SQLite::Database>(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                   kBusyMilliseconds)) {
  database_->exec("PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
  // A write, so that a read-only file is noticed now rather than at the first commit.
  database_->exec("PRAGMA user_version = 1");
  SQLite::Statement rows(*database_, "SELECT key, value FROM prefs");
  while (rows.executeStep()) {
    const std::string name = rows.getColumn(0).getString();
    const SQLite::Column value = rows.getColumn(1);
    // The value column has no declared type, so SQLite hands back the kind that Commit bound: 1
    // returns as an int and 1.0f as a float. Null and blob rows are skipped.
    if (value.isInteger()) {
      committed_.Set(Key<int>{name}, value.getInt());
    } else if (value.isFloat()) {
      committed_.Set(Key<float>{name}, static_cast<float>(value.getDouble()));
    } else if (value.isText()) {
      committed_.Set(Key<std::string>{name}, value.getString());
    }
  }
}

PrefsFile::~PrefsFile() = default;

std::string PrefsFile::Commit(const Prefs& prefs) {
  if (prefs.All() == committed_.All()) return {};
  try {
    // Unless commit is reached, the destructor rolls back, so the DELETE is undone as well;
    // committed_ then still holds the old values and the next call tries again.
    SQLite::Transaction transaction(*database_);
    database_->exec("DELETE FROM prefs");
    SQLite::Statement insert(*database_, "INSERT INTO prefs VALUES (?, ?)");
    for (const auto& [name, value] : prefs.All()) {
      insert.bind(1, name);
      std::visit([&](const auto& held) { insert.bind(2, held); }, value);
      insert.exec();
      insert.reset();
    }
    transaction.commit();
  } catch (const SQLite::Exception& error) {
    return fmt::format("Cannot save the profile: {}", error.what());
  }
  committed_ = prefs;
  return {};
}

}  // namespace zd
