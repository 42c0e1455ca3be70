#pragma once

// The smallest game that uses the whole network layer, for the tests of that layer.

#include "harness/Rig.h"
#include "platform/net/NetworkComponent.h"

namespace zd::probe {

inline constexpr Call<int> Note{"Note", From::AnyMember};
inline constexpr Call<int> Order{"Order", From::Master};
inline constexpr ViewId kBoardView = 1;

/// Records the notes and the orders sent to its view, and streams its health.
class Probe final : public NetworkComponent {
 public:
  struct Heard {
    PlayerId sender;
    int number;
    bool operator==(const Heard&) const = default;
  };

  void Awake() override;
  void Start() override;

  std::vector<Heard> heard, orders;
  float health = 1;
};

/// Connects, enters the room "Probes", and records the callbacks.
class Guest final : public NetworkComponent {
 public:
  void Awake() override;
  void OnJoinedLobby() override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(JoinError) override { events.push_back("refused"); }
  void OnRandomJoinFailed() override { events.push_back("no match"); }
  void OnLeftRoom() override { events.push_back("left"); }
  void OnConnectFailed(DisconnectCause) override { events.push_back("failed"); }
  void OnDisconnected(DisconnectCause cause) override { events.emplace_back(NameOf(cause)); }
  void OnMasterChanged(const RoomPlayer& master) override { events.push_back("master " + master.nickname); }

  bool wantsRoom = true;
  Handle<Object> figure;  ///< Its own, made on joining.
  std::vector<std::string> events;
};

/// Scene 0 has a Guest, and a Probe on view kBoardView. The template "Figure" is kept across loads and has a Probe,
/// a synchronised transform and an animator with "Speed", "Weapon", "Crouch" and the trigger "Jump".
std::shared_ptr<const Catalog> MakeCatalog();

/// Has the client load scene 0 under that nickname.
void Launch(Client& client, std::string nickname);
/// Adds a client and runs until it is in the room.
Client& Join(Rig& rig, std::string nickname);

Guest& GuestOf(Client& client);
/// Null if the client has no such view.
Probe* FindProbe(Client& client, ViewId view);
ViewId FigureView(Client& owner);

}  // namespace zd::probe
