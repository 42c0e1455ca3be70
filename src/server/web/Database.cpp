/*
 * Wraps one SQLite connection for the web scripts. The constructor brings the tables up to date;
 * after that Run, Rows, Column and Value get their statements from Prepare, which compiles each
 * one at first use and keeps it. Column is built on Rows and Value on Column, so all three read
 * the full result into memory before they return.
 */
#include "server/web/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace zd::web {
namespace {

// A commit is in the log file before it is answered, so it outlives the process however that ends.
constexpr char kSchema[] = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;

  CREATE TABLE IF NOT EXISTS accounts (
    name TEXT PRIMARY KEY, friend_id TEXT NOT NULL UNIQUE,
    gender TEXT NOT NULL, ram TEXT NOT NULL, version TEXT NOT NULL, cloth INTEGER NOT NULL,
    place TEXT NOT NULL DEFAULT 'LOBBY', place_since REAL NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS records (
    name TEXT PRIMARY KEY, gender TEXT, points INTEGER, killed INTEGER, matches INTEGER, player_id TEXT, coins INTEGER);
  CREATE INDEX IF NOT EXISTS records_by_points ON records (points DESC, name);
  CREATE TABLE IF NOT EXISTS chat (id INTEGER PRIMARY KEY, name TEXT NOT NULL, line TEXT NOT NULL);

  -- A friendship is two rows, one for each side.
  CREATE TABLE IF NOT EXISTS friends (name TEXT, friend TEXT, PRIMARY KEY (name, friend));
  CREATE TABLE IF NOT EXISTS friend_requests (asked TEXT, asker TEXT, PRIMARY KEY (asked, asker));
  CREATE TABLE IF NOT EXISTS blocks (name TEXT, blocked TEXT, PRIMARY KEY (name, blocked));

  -- A master is a member of his own party.
  CREATE TABLE IF NOT EXISTS parties (member TEXT PRIMARY KEY, master TEXT NOT NULL);
  CREATE INDEX IF NOT EXISTS parties_by_master ON parties (master);
  CREATE TABLE IF NOT EXISTS join_requests (
    asker TEXT PRIMARY KEY, master TEXT NOT NULL, asked_at REAL NOT NULL, accepted INTEGER NOT NULL DEFAULT 0);
  CREATE INDEX IF NOT EXISTS join_requests_by_master ON join_requests (master);
)";

// Binds one alternative of a value to its place in the statement. Text is copied into a string,
// which the statement copies in turn, so the view need not live until the statement runs.
struct Bind {
  SQLite::Statement& statement;
  int index;

  void operator()(std::string_view text) const { statement.bind(index, std::string(text)); }
  void operator()(auto number) const { statement.bind(index, number); }
};

}  // namespace

Database::Database(const std::filesystem::path& file)
    : database_(std::make_unique<SQLite::Database>(file.empty() ? ":memory:" : file.string(),
                                                   SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
  // exec runs the whole script, where a prepared statement would hold one command. It runs at each
  // start, hence IF NOT EXISTS throughout.
  database_->exec(kSchema);
  // What each name looks like came later: older stores gain the column here, empty until the site fills it in.
  if (!Value("SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'skeleton'")) {
    // A fresh store passes here too, since the schema above creates accounts without this column.
    // The index below needs the column, so it cannot be part of that schema.
    Run("ALTER TABLE accounts ADD COLUMN skeleton TEXT");
  }
  database_->exec("CREATE INDEX IF NOT EXISTS accounts_by_skeleton ON accounts (skeleton)");
}

// Defined here because the header only declares the SQLite types, and unique_ptr needs them
// complete to delete them.
Database::~Database() = default;

int Database::Run(Sql sql, Values values) { return Prepare(sql, values).exec(); }

std::vector<Database::Row> Database::Rows(Sql sql, Values values) {
  SQLite::Statement& statement = Prepare(sql, values);
  std::vector<Row> rows;
  while (statement.executeStep()) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < statement.getColumnCount(); ++i) row.push_back(statement.getColumn(i).getString());
  }
  return rows;
}

std::vector<std::string> Database::Column(Sql sql, Values values) {
  std::vector<std::string> column;
  for (Row& row : Rows(sql, values)) column.push_back(std::move(row[0]));
  return column;
}

// No row gives nullopt, while a row holding empty text gives an empty string.
std::optional<std::string> Database::Value(Sql sql, Values values) {
  const std::vector<std::string> column = Column(sql, values);
  return column.empty() ? std::nullopt : std::optional(column.front());
}

void Database::Atomically(const std::function<void()>& work) {
  // If work throws, the transaction is destroyed uncommitted and rolls back. SQLite has no nested
  // BEGIN, so work must not call Atomically itself.
  SQLite::Transaction transaction(*database_);
  work();
  transaction.commit();
}

SQLite::Statement& Database::Prepare(Sql sql, Values values) {
  // The key is the literal's address, not its text, which is enough because literals live as long
  // as the program.
  std::unique_ptr<SQLite::Statement>& statement = statements_[sql.text];
  if (!statement) statement = std::make_unique<SQLite::Statement>(*database_, sql.text);
  // SQLite refuses to bind to a statement that is still in progress, so the reset comes first.
  // tryReset, unlike reset, does not throw again for an earlier failed run. Old bindings survive
  // it, so each call must pass all its values.
  statement->tryReset();
  int index = 0;
  for (const auto& value : values) std::visit(Bind{*statement, ++index}, value);
  return *statement;
}

}  // namespace zd::web
