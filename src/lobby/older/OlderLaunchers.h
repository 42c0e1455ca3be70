#pragma once

#include "platform/net/NetworkComponent.h"

/// Older ways of getting into a room. The lobby does not carry them.
namespace zd {

/// Connects and joins any room.
class LauncherToLobby final : public NetworkComponent {
 public:
  void Start() override;
  void OnConnectedToMaster() override { Net().JoinRandomRoom(); }
  void OnDisconnected(DisconnectCause cause) override;
};

/// A connection screen whose sign shows until the lobby is joined.
class LobbyConnected final : public NetworkComponent {
 public:
  void JoinLobby();
  void JoinRandomRoom();
  void LeaveRoom() { Net().LeaveRoom(); }

  void Start() override;
  void Update() override;
  void OnJoinedRoom() override { ShowSign(false); }
  void OnRandomJoinFailed() override;
  void OnConnectFailed(DisconnectCause cause) override;

  Handle<Object> LoadingImag, panal, lobbyconeeed;

 private:
  void ShowSign(bool shown);

  NetworkState _clientStateCache = NetworkState::Disconnected;
};

/// Remembers that the player waits for a party's leader.
class WaitingMasterSystem final : public Component {
 public:
  void WaitThisMaster() { IsWaitMaster = true; }
  void StopWaitingNow() { IsWaitMaster = false; }

  bool IsWaitMaster = false;
};

}  // namespace zd
