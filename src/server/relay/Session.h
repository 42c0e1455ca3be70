#pragma once

#include "protocol/Messages.h"
#include "protocol/Outbox.h"
#include "server/relay/Allowance.h"

namespace zd::relay {

class Realm;
class Room;

/// What the relay knows of one connected client.
struct Session {
  // Several times what a master sends that runs fifty bots.
  static constexpr double kMessagesPerSecond = 2500;
  static constexpr double kBytesPerSecond = 128 * 1024;

  void Send(const wire::Event& event) { outbox.Add(wire::EncodeEvent(event)); }

  PeerId peer;
  Outbox outbox;
  double connectedAt;
  Allowance messages{kMessagesPerSecond};
  Allowance bytes{kBytesPerSecond};
  int refusals = 0;

  Realm* realm = nullptr;  ///< Null until it has said hello.
  Room* room = nullptr;
  bool inLobby = false;
  RoomPlayer player;
  std::size_t bufferedBytes = 0;  ///< Its share of the room's buffered calls.
};

}  // namespace zd::relay
