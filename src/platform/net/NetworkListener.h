#pragma once

#include <string_view>

#include "protocol/Rooms.h"

namespace zd {

enum class DisconnectCause { Requested, Unreachable, ConnectionLost, BadData };

constexpr std::string_view NameOf(DisconnectCause cause) {
  constexpr std::string_view kNames[] = {"Requested", "Unreachable", "ConnectionLost", "BadData"};
  return kNames[static_cast<int>(cause)];
}

/// What a component can hear of the connection and the room, once it has called Network::Listen.
class NetworkListener {
 public:
  /// The relay is ready for a room request: after connecting, and after leaving a room.
  virtual void OnConnectedToMaster() {}
  /// The room list has arrived.
  virtual void OnJoinedLobby() {}
  /// Followed by OnDisconnected.
  virtual void OnConnectFailed(DisconnectCause) {}
  virtual void OnDisconnected(DisconnectCause) {}

  /// The room's objects and buffered calls follow after the components that this brings to life have started.
  virtual void OnJoinedRoom() {}
  /// A room asked for by name could not be joined or created.
  virtual void OnJoinRoomFailed(JoinError) {}
  virtual void OnRandomJoinFailed() {}
  /// Also when the connection ends within a room. The networked objects go at the end of this frame.
  virtual void OnLeftRoom() {}

  virtual void OnPlayerJoined(const RoomPlayer&) {}
  virtual void OnPlayerLeft(const RoomPlayer&) {}
  virtual void OnMasterChanged(const RoomPlayer& /*master*/) {}

 protected:
  ~NetworkListener() = default;
};

}  // namespace zd
