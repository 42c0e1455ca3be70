/*
 * Two separate ways into a room, both driven by network callbacks after Start has registered the
 * component as a listener. LauncherToLobby goes straight for a random room, while LobbyConnected
 * waits for its buttons and shows a sign according to the connection's state.
 */
#include "lobby/older/OlderLaunchers.h"

namespace zd {
namespace {

constexpr char kOlderGameVersion[] = "1";

}  // namespace

void LauncherToLobby::Start() {
  Net().Listen(*this);
  if (Net().IsConnected()) {
    // With a connection already up the join is made here; otherwise OnConnectedToMaster makes it
    // once connected.
    Net().JoinRandomRoom();
  } else {
    Net().Connect(kOlderGameVersion);
  }
}

void LauncherToLobby::OnDisconnected(DisconnectCause cause) {
  GetClient().log.Warning("Disconnected: {}", NameOf(cause));
}

void LobbyConnected::Start() {
  Net().Listen(*this);
  Net().autoJoinLobby = true;
}

// The sign waits for the lobby, one frame behind it, and stays away once a room has been joined from it.
void LobbyConnected::Update() {
  // The cache starts as Disconnected, so the first Update shows the sign. If the lobby is joined
  // before frame 10, that frame still shows it and frame 11 hides it.
  const NetworkState previous = std::exchange(_clientStateCache, Net().State());
  ShowSign(previous != NetworkState::JoinedLobby && previous != NetworkState::InRoom);
}

void LobbyConnected::JoinLobby() { Net().Connect(kOlderGameVersion); }

void LobbyConnected::JoinRandomRoom() {
  Net().JoinRandomRoom();
  ShowSign(false);
  lobbyconeeed->SetActive(false);
}

// With no room to join, the player opens one: the nickname "Fox" gives "Fox - Random Map", for up
// to 25 players.
void LobbyConnected::OnRandomJoinFailed() { Net().CreateRoom(Net().Nickname() + " - Random Map", {.maxPlayers = 25}); }

void LobbyConnected::OnConnectFailed(DisconnectCause cause) { GetClient().log.Error("Cause: {}", NameOf(cause)); }

void LobbyConnected::ShowSign(bool shown) {
  LoadingImag->SetActive(shown);
  panal->SetActive(shown);
}

}  // namespace zd
