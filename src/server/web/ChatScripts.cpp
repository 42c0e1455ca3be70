/*
 * Keeps one chat shared by all players in a single table. SendMessege adds a line and trims the
 * oldest, Chat lists what is left from oldest to newest, and LastOneChat gives the newest line, or
 * an empty reply if there is none.
 */
#include "server/web/Script.h"

namespace zd::web {
namespace {

/// As many as the chat window shows.
constexpr int kLinesKept = 17;
constexpr std::size_t kLongestLine = 120;

std::string Chat(const Visit& visit) {
  std::vector<std::string> lines;
  for (const auto& row : visit.database.Rows("SELECT name, line FROM chat ORDER BY id")) {
    lines.push_back(Fields({row[0], row[1]}));
  }
  return List(lines);
}

std::string SendMessege(const Visit& visit) {
  visit.database.Run("INSERT INTO chat (name, line) VALUES (?1, ?2)",
                     {visit.caller, MakePlain(visit["messege"], kLongestLine)});
  visit.database.Run("DELETE FROM chat WHERE id <= last_insert_rowid() - ?1", {kLinesKept});
  return Outcome(true);
}

std::string LastOneChat(const Visit& visit) {
  return visit.database.Value("SELECT name || ': ' || line FROM chat ORDER BY id DESC LIMIT 1").value_or("");
}

}  // namespace

std::vector<Script> ChatScripts() {
  using enum Parameter::Kind;
  return {
      {kChat, {}, Chat},
      {kSendMessege,
       {{"name", kCallerName, Parameter::kQuoted}, {"messege", kAnyText, Parameter::kQuoted}},
       SendMessege},
      {kLastOneChat, {}, LastOneChat},
  };
}

}  // namespace zd::web
