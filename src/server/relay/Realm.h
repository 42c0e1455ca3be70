#pragma once

#include <list>

#include "server/relay/Room.h"

namespace zd::relay {

/// The players of one region and game version, their rooms, and the lobby that lists those.
class Realm {
 public:
  bool IsEmpty() const { return sessions_.empty(); }

  void Add(Session& session);
  void Remove(Session& session);

  void JoinLobby(Session& session);
  /// Answers with the room or with the reason why not.
  void Enter(Session& session, const wire::EnterRoom& request);
  void Leave(Session& session);
  wire::FriendList FindFriends(const std::vector<std::string>& names) const;

  /// Tells of a changed room list and changed player counts, each at its own pace.
  void Publish(double now);

 private:
  std::variant<Room*, JoinError> Choose(const wire::EnterRoom& request);
  Bytes EncodeRoomList() const;
  PlayerCounts Count() const;

  std::vector<Session*> sessions_;
  std::list<Room> rooms_;  // Oldest first, so that those who take the first listed room gather in it.

  Bytes publishedList_;
  double nextListTime_ = 0;
  double nextCountsTime_ = 0;
};

}  // namespace zd::relay
