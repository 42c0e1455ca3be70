/*
 * Handles friend ids, friend lists, requests and blocks. A request is one row naming the asked and
 * the asker; accepting it replaces that row with two friendship rows, one for each side. Blocking
 * removes both friendship and requests, and SendRequest consults AreBlocked so that no new request
 * passes between the two.
 */
#include "server/web/Script.h"

namespace zd::web {
namespace {

std::string ListOrNobody(const std::vector<std::string>& records) {
  return records.empty() ? std::string(kNobody) : List(records);
}

std::string GetId(const Visit& visit) {
  // The result is used unchecked, so the caller must have an account.
  return *visit.database.Value("SELECT friend_id FROM accounts WHERE name = ?1", {visit.caller});
}

std::string GetFriends(const Visit& visit) {
  std::vector<std::string> records;
  for (const auto& row : visit.database.Rows(
           "SELECT friend, place FROM friends JOIN accounts ON accounts.name = friend WHERE friends.name = ?1 "
           "ORDER BY friend",
           {visit.caller})) {
    // Any place other than kInLobby is reported as "inmatch".
    records.push_back(Fields({row[0], row[1] == kInLobby ? "lobby" : "inmatch", visit.StateOf(row[0])}));
  }
  return ListOrNobody(records);
}

std::string GetRequest(const Visit& visit) {
  return ListOrNobody(
      visit.database.Column("SELECT asker FROM friend_requests WHERE asked = ?1 ORDER BY rowid", {visit.caller}));
}

std::string SendRequest(const Visit& visit) {
  // A block in either direction ends this before the insert. The SELECT yields a row only if the
  // addressee exists, is not the caller and is not yet a friend; a repeated request is ignored. In
  // each of these cases the outcome is false.
  return Outcome(!AreBlocked(visit.database, visit.caller, visit["to"]) &&
                 visit.database.Run(
                     "INSERT OR IGNORE INTO friend_requests SELECT name, ?1 FROM accounts WHERE name = ?2 AND ?1 != ?2 "
                     "AND NOT EXISTS (SELECT 1 FROM friends WHERE name = ?1 AND friend = ?2)",
                     {visit.caller, visit["to"]}));
}

/// Removes the request that "from" sent to the caller; false if there was none.
bool TakeRequest(const Visit& visit) {
  return visit.database.Run("DELETE FROM friend_requests WHERE asked = ?1 AND asker = ?2",
                            {visit.caller, visit["from"]});
}

void WithdrawOwnRequest(const Visit& visit) {
  // The reverse of TakeRequest. Two players may have asked each other, and without this the
  // caller's own request would stay pending after they became friends.
  visit.database.Run("DELETE FROM friend_requests WHERE asker = ?1 AND asked = ?2", {visit.caller, visit["from"]});
}

std::string AcceptRequest(const Visit& visit) {
  // A friendship needs a waiting request, so nobody can add a player who has not asked.
  if (!TakeRequest(visit)) return Outcome(false);
  WithdrawOwnRequest(visit);
  visit.database.Run("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", {visit.caller, visit["from"]});
  return Outcome(true);
}

std::string Unfriend(const Visit& visit) {
  return Outcome(
      visit.database.Run("DELETE FROM friends WHERE (name = ?1 AND friend = ?2) OR (name = ?2 AND friend = ?1)",
                         {visit.caller, visit["from"]}));
}

std::string BlockFriend(const Visit& visit) {
  // These three results are dropped, as there may be no tie to cut. The outcome is that of the
  // block itself: false if it already exists or the name has no account.
  Unfriend(visit);
  TakeRequest(visit);
  WithdrawOwnRequest(visit);
  return Outcome(visit.database.Run("INSERT OR IGNORE INTO blocks SELECT ?1, name FROM accounts WHERE name = ?2",
                                    {visit.caller, visit["from"]}));
}

}  // namespace

bool AreBlocked(Database& database, std::string_view one, std::string_view other) {
  return database
      .Value("SELECT 1 FROM blocks WHERE (name = ?1 AND blocked = ?2) OR (name = ?2 AND blocked = ?1)", {one, other})
      .has_value();
}

std::vector<Script> FriendScripts() {
  using enum Parameter::Kind;
  // Here "from" is the other player and "to" the caller, as in a request received. For
  // kSendRequest the roles are swapped.
  const std::vector<Parameter> aboutAnother{{"from"}, {"to", kCallerId}};
  return {
      {kGetId, {{"id", kCallerName}}, GetId},
      {kGetFriends, {{"id", kCallerId}}, GetFriends, kNobody},
      {kGetRequest, {{"id", kCallerId}}, GetRequest, kNobody},
      {kSendRequest, {{"from", kCallerId}, {"to"}}, SendRequest},
      {kAcceptRequest, aboutAnother, AcceptRequest},
      {kRejectRequest, aboutAnother, [](const Visit& visit) { return Outcome(TakeRequest(visit)); }},
      {kUnfriend, aboutAnother, Unfriend},
      {kBlockFriend, aboutAnother, BlockFriend},
  };
}

}  // namespace zd::web
