/*
 * Answers requests about accounts, match records and names for bots. AccountScripts pairs each
 * script with its parameters and a handler, which reads both parameters and database through a
 * Visit and returns the reply as text. Both sign-up scripts end in SignUp, which stores a name
 * with its skeleton; CheckName compares against that same column. Until FillSkeletons has run,
 * accounts without a skeleton are matched by exact name alone.
 */
#include <set>

#include "protocol/Unicode.h"
#include "server/web/Script.h"

namespace zd::web {
namespace {

constexpr int kBotNames = 800;
constexpr int kMaleOutfit = 6;
constexpr int kFemaleOutfit = 1;

// A name is taken when an account has it, or one that looks the same.
std::string CheckName(const Visit& visit) {
  const std::string& name = visit["name"];
  // IsUsableName stands first, so no query runs for a name it rejects; such a name is reported as
  // "taken" too.
  const bool free =
      IsUsableName(name) &&
      !visit.database.Value("SELECT 1 FROM accounts WHERE name = ?1 OR skeleton = ?2", {name, Skeleton(name)});
  return free ? "new" : "taken";
}

// A device keeps its friend id for good, also when it moves to another server: so the id follows from the name.
std::string SignUp(const Visit& visit, std::string_view ram, std::string_view version, int cloth) {
  const std::string& name = visit["name"];
  // One statement both looks for a rival and inserts, so no other sign-up can come between. NOT
  // EXISTS stops a lookalike, OR IGNORE an equal name; either way no row changes and the outcome
  // is false. hex turns "Bob" into 426F62, and different names give different ids, as the UNIQUE
  // column demands.
  return Outcome(visit.database.Run(
      "INSERT OR IGNORE INTO accounts (name, friend_id, gender, ram, version, cloth, skeleton) "
      "SELECT ?1, hex(?1), ?2, ?3, ?4, ?5, ?6 WHERE NOT EXISTS (SELECT 1 FROM accounts WHERE skeleton = ?6)",
      {name, visit["gender"], ram, version, cloth, Skeleton(name)}));
}

std::string WriteNewPlayerNew(const Visit& visit) {
  return SignUp(visit, visit["ram"], visit["version"], visit.Number("cloth"));
}

std::string WriteNewPlayer(const Visit& visit) {
  return SignUp(visit, "", "", visit["gender"] == "Male" ? kMaleOutfit : kFemaleOutfit);
}

std::string Records(const Visit& visit) {
  // The row is keyed by name, so a new report replaces the caller's old one and nothing is added
  // up. The values follow the order of the table's columns.
  return Outcome(visit.database.Run("REPLACE INTO records VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                                    {visit.caller, visit["gender"], visit.Number("points"), visit.Number("killed"),
                                     visit.Number("matchcounts"), visit["playerid"], visit.Number("coin")}));
}

std::string TopFive(const Visit& visit, int column) {
  std::vector<std::string> records;
  // Names and points are fetched by separate scripts; breaking ties by name keeps the two lists in
  // the same order.
  for (auto& row : visit.database.Rows("SELECT name, points FROM records ORDER BY points DESC, name LIMIT 5")) {
    records.push_back(std::move(row[column]));
  }
  return List(records);
}

/// A different name for each number below 1,640.
std::string MadeUpName(std::size_t number) {
  constexpr std::array kFirsts{"Swift",  "Iron",  "Lucky", "Silent", "Red",    "Wild",  "Frosty", "Sneaky", "Brave",
                               "Dusty",  "Mad",   "Tiny",  "Grim",   "Sunny",  "Rusty", "Night",  "Storm",  "Happy",
                               "Lone",   "Turbo", "Salty", "Neon",   "Dark",   "Jolly", "Rapid",  "Sleepy", "Gold",
                               "Crazy",  "Misty", "Bold",  "Spicy",  "Blue",   "Super", "Rocky",  "Fuzzy",  "Sharp",
                               "Cosmic", "Old",   "Zero",  "Desert", "Captain"};
  constexpr std::array kSeconds{"Fox",   "Wolf",   "Panda", "Hawk",  "Otter", "Tiger",  "Badger", "Viper",
                                "Moose", "Pilot",  "Ninja", "Raven", "Bear",  "Mango",  "Comet",  "Yeti",
                                "Shark", "Goose",  "Scout", "Lynx",  "Cobra", "Pickle", "Ghost",  "Rhino",
                                "Gecko", "Bandit", "Koala", "Arrow", "Bison", "Noodle", "Falcon", "Llama",
                                "Squid", "Ranger", "Mole",  "Spark", "Crab",  "Waffle", "Puma",   "Owl"};
  // 41 first and 40 second words share no divisor, so a pair recurs only after 41 * 40 = 1,640
  // numbers. For 42 the indexes are 1 and 2 and the suffix is 42 * 7 % 99 + 1 = 97: IronPanda97.
  std::string name = std::string(kFirsts[number % kFirsts.size()]) + kSeconds[number % kSeconds.size()];
  if (number % 3 == 0) name += std::to_string(number * 7 % 99 + 1);
  return name;
}

std::string GetName(const Visit& visit) {
  auto names = visit.database.Column("SELECT name FROM accounts ORDER BY rowid DESC LIMIT ?1", {kBotNames});
  std::set<std::string> used(names.begin(), names.end());
  // Each round adds a name or meets one in use. Starting with n names, at most 800 - n are added
  // and n met, so number stays below 800, where MadeUpName does not repeat.
  for (std::size_t number = 0; names.size() < kBotNames; ++number) {
    std::string name = MadeUpName(number);
    if (used.insert(name).second) names.push_back(std::move(name));
  }
  return List(names);
}

}  // namespace

void FillSkeletons(Database& database) {
  // Accounts that have a skeleton are passed over, so a second run changes nothing.
  database.Atomically([&] {
    for (const std::string& name : database.Column("SELECT name FROM accounts WHERE skeleton IS NULL")) {
      database.Run("UPDATE accounts SET skeleton = ?2 WHERE name = ?1", {name, Skeleton(name)});
    }
  });
}

std::vector<Script> AccountScripts() {
  using enum Parameter::Kind;
  constexpr bool kQuoted = Parameter::kQuoted;
  return {
      {kDataTwo, {}, [](const Visit& visit) { return visit.config.Record(); }},
      {kGetName, {}, GetName},
      {kCheckName, {{"name"}}, CheckName},
      {kWriteNewPlayerNew,
       {{"name", kNewName, kQuoted},
        {"gender", kGender, kQuoted},
        {"ram", kNumber, kQuoted},
        {"version", kNumber, kQuoted},
        {"cloth", kNumber}},
       WriteNewPlayerNew},
      {kWriteNewPlayer, {{"name", kNewName, kQuoted}, {"gender", kGender, kQuoted}}, WriteNewPlayer},
      {kRecords,
       {{"name", kCallerName, kQuoted},
        {"gender", kGender, kQuoted},
        {"points", kNumber},
        {"killed", kNumber},
        {"matchcounts", kNumber},
        {"playerid", kPlainText, kQuoted},
        {"coin", kNumber}},
       Records},
      {kTop5, {}, [](const Visit& visit) { return TopFive(visit, 0); }},
      {kTop5Points, {}, [](const Visit& visit) { return TopFive(visit, 1); }},
  };
}

}  // namespace zd::web
