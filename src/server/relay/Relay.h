#pragma once

#include <map>

#include "server/relay/Realm.h"

namespace zd::relay {

/// The room server: it matches clients into rooms and passes their calls and state on, knowing nothing of the game.
/// It has no thread or clock of its own.
class Relay {
 public:
  using Log = std::function<void(const std::string& line)>;

  /// `log` hears of dropped peers and refused requests.
  Relay(std::unique_ptr<Transport> transport, Log log) : transport_(std::move(transport)), log_(std::move(log)) {}

  /// Handles what has arrived and sends what that caused. `now` is in seconds and never falls.
  void Update(double now);

 private:
  void Receive(Session& session, ByteView packet);
  void Drop(Session& session, std::string_view reason);
  void Forget(PeerId peer);
  void Tidy();

  Refusal Handle(Session& session, wire::Hello& hello);
  Refusal Handle(Session& session, wire::SetProfile& profile);
  Refusal Handle(Session& session, wire::JoinLobby&);
  Refusal Handle(Session& session, wire::EnterRoom& request);
  Refusal Handle(Session& session, wire::LeaveRoom&);
  Refusal Handle(Session& session, wire::SetRoomOpen& request);
  Refusal Handle(Session& session, wire::SetRoomVisible& request);
  Refusal Handle(Session& session, wire::FindFriends& request);
  Refusal Handle(Session& session, auto& roomTraffic);

  std::unique_ptr<Transport> transport_;
  Log log_;
  double now_ = 0;
  std::map<PeerId, Session> sessions_;
  std::map<std::pair<std::string, std::string>, Realm> realms_;  // By region and game version.
};

}  // namespace zd::relay
