#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace zd::web {

/// The text of a statement. Only a literal converts to it, so no value from outside can become SQL.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

/// The web server's store. Values are bound to ?1, ?2 and so on; a failure of the disk is thrown.
class Database {
 public:
  using Values = std::initializer_list<std::variant<int, double, std::string_view>>;
  using Row = std::vector<std::string>;

  /// An empty path keeps everything in memory.
  explicit Database(const std::filesystem::path& file);
  ~Database();

  /// The number of rows changed.
  int Run(Sql sql, Values values = {});
  std::vector<Row> Rows(Sql sql, Values values = {});
  /// The first column of every row.
  std::vector<std::string> Column(Sql sql, Values values = {});
  /// The first column of the first row.
  std::optional<std::string> Value(Sql sql, Values values = {});

  /// All of the work's changes are made, or none.
  void Atomically(const std::function<void()>& work);

 private:
  SQLite::Statement& Prepare(Sql sql, Values values);

  std::unique_ptr<SQLite::Database> database_;
  std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> statements_;
};

}  // namespace zd::web
