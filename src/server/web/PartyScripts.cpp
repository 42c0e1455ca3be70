/*
 * Answers the requests by which players form parties, ask to join one and tell where they are.
 * Site picks a handler by path from the table at the end and passes it a checked Visit; the
 * handler works on the database and returns the reply text. A party is the set of rows in
 * `parties` that share a master, and the master has such a row himself. Joining takes several
 * requests: the asker files one, the master polls for it and accepts, and the asker polls until he
 * reads his new master's name.
 */
#include "server/web/Script.h"

namespace zd::web {
namespace {

constexpr std::size_t kPartySize = 4;
/// The asker gives up after about 14 s.
constexpr double kJoinRequestSeconds = 20;
/// Vorezod Ured never reports "PLAYING", and nobody should follow his master into a match that is under way.
constexpr double kRoomOpenSeconds = 120;

// Empty for a player in no party. A master's own row names himself.
std::optional<std::string> MasterOf(const Visit& visit, std::string_view name) {
  return visit.database.Value("SELECT master FROM parties WHERE member = ?1", {name});
}

bool Leads(const Visit& visit, std::string_view name) { return MasterOf(visit, name) == name; }

// The master's own row counts, so there is room for three others.
bool IsFull(const Visit& visit, std::string_view master) {
  return visit.database.Column("SELECT member FROM parties WHERE master = ?1", {master}).size() >= kPartySize;
}

/// A master takes his party with him.
void Leave(const Visit& visit, std::string_view name) {
  // For a master the second condition matches his followers' rows too; for a follower it matches
  // nothing.
  visit.database.Run("DELETE FROM parties WHERE member = ?1 OR master = ?1", {name});
  visit.database.Run("DELETE FROM join_requests WHERE master = ?1", {name});
}

// Leaving first keeps a player to one party at a time, but it dissolves any party he leads.
void Join(const Visit& visit, std::string_view name, std::string_view master) {
  Leave(visit, name);
  visit.database.Run("INSERT INTO parties VALUES (?1, ?2)", {name, master});
}

// `place_since` starts afresh on each call, even if the place is the same as before.
std::string SetPlace(const Visit& visit, std::string_view place) {
  return Outcome(visit.database.Run("UPDATE accounts SET place = ?2, place_since = ?3 WHERE name = ?1",
                                    {visit.caller, place, visit.now}));
}

/// The party's four slots from `first` on. The master has the first; the others follow as they joined.
std::string Slots(const Visit& visit, std::string_view master, std::size_t first) {
  // At a `now` of 620, a room entered at 500 meets 500 <= 620 - 120 and shows as kPlaying; at 619
  // it still shows by its own name.
  std::vector<std::string> slots;
  for (const auto& row :
       visit.database.Rows("SELECT name, cloth, place, place_since <= ?2 FROM parties JOIN accounts ON name = member "
                           "WHERE master = ?1 ORDER BY member != master, parties.rowid",
                           {master, visit.now - kRoomOpenSeconds})) {
    const std::string_view place = row[2];
    const bool underWay = row[3] == "1" && place != kInLobby && place != kConnecting;
    slots.push_back(Fields({row[0], row[1], visit.StateOf(row[0]), underWay ? kPlaying : place}));
  }
  // Padding comes before the cut, so the reply has 4 - `first` records: a master with one
  // follower, asking from 1, gets that follower and two empty slots.
  slots.resize(kPartySize, Fields({kEmptySlot, "1", "offline", kInLobby}));
  slots.erase(slots.begin(), slots.begin() + first);
  return List(slots, "");
}

std::string CreateNewLobby(const Visit& visit) {
  // A master skips Join because it would dissolve his party. A follower is moved out of his
  // master's party here.
  if (!Leads(visit, visit.caller)) Join(visit, visit.caller, visit.caller);
  return SetPlace(visit, kInLobby);
}

std::string WhereAmI(const Visit& visit) {
  const std::optional<std::string> master = MasterOf(visit, visit.caller);
  if (!master) return CreateNewLobby(visit);
  SetPlace(visit, kInLobby);
  return master == visit.caller ? std::string(kIAmMaster) : *master;
}

std::string CheckMyLobbyForMaster(const Visit& visit) {
  return Leads(visit, visit.caller) ? Slots(visit, visit.caller, 1) : std::string(kDoubltic);
}

std::string CheckLobbyFriend(const Visit& visit) {
  const std::string& master = visit["master"];
  // The named master must be the caller's present one, so a player who was kicked gets the error
  // reply.
  return master != visit.caller && MasterOf(visit, visit.caller) == master ? Slots(visit, master, 0) : Outcome(false);
}

/// Who waits for the caller's answer, longest first.
std::vector<std::string> Askers(const Visit& visit) {
  return visit.database.Column(
      "SELECT asker FROM join_requests WHERE master = ?1 AND NOT accepted AND asked_at >= ?2 ORDER BY asked_at",
      {visit.caller, visit.now - kJoinRequestSeconds});
}

// Names one asker per poll. The next one shows once this request is answered or has expired.
std::string GetLobbyRequest(const Visit& visit) {
  const std::vector<std::string> askers = Askers(visit);
  return askers.empty() ? std::string(kNo) : std::string(kLead) + askers.front();
}

std::string RequestJoinLobby(const Visit& visit) {
  const std::string& master = visit["id"];
  // The target must lead a party, and must be neither the caller nor the master he already
  // follows.
  if (master == visit.caller || !Leads(visit, master) || MasterOf(visit, visit.caller) == master ||
      AreBlocked(visit.database, master, visit.caller)) {
    return Outcome(false);
  }
  if (IsFull(visit, master)) return std::string(kFull);
  // The closing 0 marks the request as not yet accepted, so asking again starts a new wait from
  // `now`.
  return Outcome(
      visit.database.Run("REPLACE INTO join_requests VALUES (?1, ?2, ?3, 0)", {visit.caller, master, visit.now}));
}

std::string CheckMyRequsetJoin(const Visit& visit) {
  const auto master =
      visit.database.Value("SELECT master FROM join_requests WHERE asker = ?1 AND accepted", {visit.caller});
  // An accepted request stays in the table after a kick, so the present membership is compared as
  // well.
  return master && visit["mename"] == visit.caller && master == MasterOf(visit, visit.caller) ? *master
                                                                                              : Outcome(false);
}

std::string AcceptLobbyRequest(const Visit& visit) {
  const std::string& asker = visit["from"];
  // Askers leaves out expired and accepted requests, so accepting late or twice fails here.
  if (visit["namee"] != visit.caller || !Leads(visit, visit.caller) || !std::ranges::count(Askers(visit), asker)) {
    return Outcome(false);
  }
  if (IsFull(visit, visit.caller)) {
    visit.database.Run("DELETE FROM join_requests WHERE asker = ?1", {asker});
    return std::string(kFull);
  }
  // Join clears requests made to the asker, not the one he made, so his row is still there to be
  // marked.
  Join(visit, asker, visit.caller);
  return Outcome(visit.database.Run("UPDATE join_requests SET accepted = 1 WHERE asker = ?1", {asker}));
}

std::string DeleteLobbyRequest(const Visit& visit) {
  // Accepted requests are left in place because CheckMyRequsetJoin still has to read them.
  return Outcome(visit.database.Run("DELETE FROM join_requests WHERE asker = ?1 AND master = ?2 AND NOT accepted",
                                    {visit["id"], visit.caller}));
}

std::string Kick(const Visit& visit) {
  // Without `member != master` a master could remove his own row and leave followers whose master
  // no longer leads.
  return Outcome(visit.database.Run("DELETE FROM parties WHERE member = ?1 AND master = ?2 AND member != master",
                                    {visit["id"], visit.caller}));
}

std::string Exit(const Visit& visit) {
  Leave(visit, visit.caller);
  return Outcome(true);
}

std::string ChangeClothes(const Visit& visit) {
  return Outcome(
      visit.database.Run("UPDATE accounts SET cloth = ?2 WHERE name = ?1", {visit.caller, visit.Number("num")}));
}

}  // namespace

// Site answers 400 unless each listed parameter is present and fits its kind, even those that no
// handler reads, such as "another". "room" must be plain text because Slots later puts it into
// replies.
std::vector<Script> PartyScripts() {
  using enum Parameter::Kind;
  constexpr Parameter kMe{"me", kCallerName};
  constexpr Parameter kMyId{"me", kCallerId};
  return {
      {kCheckIfIAmInLobbyOrCreate, {kMe, {"another"}}, WhereAmI, kNoSign},
      {kCreateNewLobby, {kMe, {"another"}}, CreateNewLobby},
      {kCheckMyLobbyForMaster, {{"id", kCallerName}}, CheckMyLobbyForMaster, kDoubltic},
      {kCheckLobbyFriend, {{"id", kCallerName}, {"master"}}, CheckLobbyFriend},
      {kGetLobbyRequest, {{"id", kCallerId}}, GetLobbyRequest, kNo},
      {kRequestJoinLobby, {{"id"}, kMyId}, RequestJoinLobby},
      {kCheckMyRequsetJoin, {kMyId, {"mename"}}, CheckMyRequsetJoin},
      {kAcceptLobbyRequest, {{"from"}, {"id", kCallerId}, {"namee"}}, AcceptLobbyRequest},
      {kDeleteLobbyRequest, {{"id"}, kMyId}, DeleteLobbyRequest},
      {kKickPlayerFromMyLobby, {{"master", kCallerName}, {"id"}}, Kick},
      {kExitFromLobby, {kMe}, Exit},
      {kChangeClothes, {kMe, {"num", kNumber}}, ChangeClothes},
      {kSendUpdate, {kMe, {"ram"}}, [](const Visit&) { return Outcome(true); }},  // To be heard from is all it is for.
      {kConnection, {kMe}, [](const Visit& visit) { return SetPlace(visit, kConnecting); }},
      {kSendNameRoom, {kMe, {"room", kPlainText}}, [](const Visit& visit) { return SetPlace(visit, visit["room"]); }},
  };
}

}  // namespace zd::web
