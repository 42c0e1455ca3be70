/*
 * Keeps the sessions of one realm, leads them from the lobby into rooms, and tells them what has
 * changed. A session is added once and must be removed before it is destroyed, because the realm
 * and its rooms hold plain pointers to it. Entering first chooses or makes a room, and the room
 * then admits the player. Regular calls of Publish() send the news, at most once in each period.
 */
#include "server/relay/Realm.h"

#include <algorithm>

namespace zd::relay {
namespace {

constexpr double kListSeconds = 0.1;
constexpr double kCountsSeconds = 2;

bool AreSound(const RoomOptions& options) {
  return options.maxPlayers >= 1 && options.maxPlayers <= RoomOptions::kMostPlayers &&
         options.properties.size() <= RoomOptions::kMostProperties;
}

bool Matches(const Room& room, const std::vector<RoomProperty>& filter) {
  return std::ranges::all_of(filter, [&](const RoomProperty& wanted) {
    return std::ranges::count(room.Info().options.properties, wanted) > 0;
  });
}

// The game pads a player's name with a blank to make the nickname.
std::string_view WithoutPadding(std::string_view name) { return name.substr(0, name.find_last_not_of(' ') + 1); }

}  // namespace

void Realm::Add(Session& session) {
  session.realm = this;
  sessions_.push_back(&session);
  // The session is already in the list, so the counts include it: the first player hears of one
  // player, not of none.
  session.Send(Count());
  session.Send(wire::Welcome{});
}

void Realm::Remove(Session& session) {
  // Comes first, so that the room lets go of its pointer and tells the other members.
  if (session.room) Leave(session);
  std::erase(sessions_, &session);
}

void Realm::JoinLobby(Session& session) {
  session.inLobby = true;
  // The newcomer gets the rooms at once, as Publish() sends a list only when it differs from the
  // last.
  const Bytes list = EncodeRoomList();
  session.outbox.Add(list);
  if (list != publishedList_) publishedList_.clear();  // The lobby now holds two lists: the next one goes to all.
}

void Realm::Enter(Session& session, const wire::EnterRoom& request) {
  const auto choice = Choose(request);
  if (const auto* error = std::get_if<JoinError>(&choice)) return session.Send(wire::JoinRefused{*error});
  // Only after the choice has succeeded: a refused player stays in the lobby and goes on receiving
  // lists.
  session.inLobby = false;
  std::get<Room*>(choice)->Admit(session);
}

std::variant<Room*, JoinError> Realm::Choose(const wire::EnterRoom& request) {
  if (!AreSound(request.options)) return JoinError::BadOptions;
  if (request.mode == wire::EntryMode::Random) {
    for (Room& room : rooms_) {
      if (room.IsListed() && Matches(room, request.options.properties)) return &room;
    }
    return JoinError::NoMatch;
  }
  if (request.name.empty()) return JoinError::BadOptions;

  const auto room = std::ranges::find_if(rooms_, [&](const Room& each) { return each.Info().name == request.name; });
  if (room == rooms_.end()) {
    if (request.mode == wire::EntryMode::Join) return JoinError::NoSuchRoom;
    // The room is empty until Enter() admits the player right after this. Being in a std::list, it
    // keeps its address while others come and go, so that the pointers in its sessions stay good.
    return &rooms_.emplace_back(request.name, request.options);
  }
  // Create insists on a new room and Join on an existing one; a named request in another mode
  // takes whichever applies.
  if (request.mode == wire::EntryMode::Create) return JoinError::NameTaken;
  if (const auto error = room->WhyNotJoinable()) return *error;
  return &*room;
}

void Realm::Leave(Session& session) {
  session.room->Remove(session);
  // An empty room goes at once, along with its objects and buffered calls, and its name is free
  // again.
  rooms_.remove_if([](const Room& room) { return room.Info().playerCount == 0; });
}

wire::FriendList Realm::FindFriends(const std::vector<std::string>& names) const {
  wire::FriendList answer;
  for (const std::string& name : names) {
    // Each name gets an entry in the order asked, offline unless a session is found.
    FriendInfo& info = answer.friends.emplace_back(FriendInfo{name});
    // Both sides lose their trailing blanks, so that "Ann" finds the player "Ann ".
    const auto found = std::ranges::find(sessions_, WithoutPadding(name),
                                         [](const Session* each) { return WithoutPadding(each->player.nickname); });
    info.online = found != sessions_.end();
    if (info.online && (*found)->room) info.room = (*found)->room->Info().name;
  }
  return answer;
}

void Realm::Publish(double now) {
  if (now >= nextListTime_) {
    nextListTime_ = now + kListSeconds;
    // Comparing the encoded bytes catches every visible change, and several changes within a tenth
    // of a second go out as one list.
    if (Bytes list = EncodeRoomList(); list != publishedList_) {
      publishedList_ = std::move(list);
      for (Session* session : sessions_) {
        if (session->inLobby) session->outbox.Add(publishedList_);
      }
    }
  }
  if (now >= nextCountsTime_) {
    nextCountsTime_ = now + kCountsSeconds;
    const Bytes counts = wire::EncodeEvent(Count());
    for (Session* session : sessions_) session->outbox.Add(counts);
  }
}

Bytes Realm::EncodeRoomList() const {
  wire::RoomList list;
  for (const Room& room : rooms_) {
    // Beyond the limit the newest rooms are left out, since the list runs from the oldest.
    if (room.IsListed() && list.rooms.size() < wire::kMaxListLength) list.rooms.push_back(room.Info());
  }
  return wire::EncodeEvent(std::move(list));
}

PlayerCounts Realm::Count() const {
  PlayerCounts counts{static_cast<int>(sessions_.size())};
  for (const Room& room : rooms_) counts.inRooms += room.Info().playerCount;
  return counts;
}

}  // namespace zd::relay
