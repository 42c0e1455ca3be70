#pragma once

#include <deque>
#include <map>

#include "platform/net/NetworkListener.h"
#include "platform/scene/Object.h"
#include "platform/scene/System.h"
#include "protocol/Messages.h"
#include "protocol/Outbox.h"

namespace zd {

class NetworkView;
class Replicator;

/// Where the relays are. Without a dialer every connection fails.
struct NetworkSettings {
  Dialer dial;
  std::map<std::string, Endpoint> relayOfRegion;
  Endpoint relay;  ///< For the regions that have none of their own.
};

enum class NetworkState { Disconnected, Connecting, Connected, JoinedLobby, Joining, InRoom, Leaving, Disconnecting };

/// A client's connection to the relay: lobby, room, players and networked objects. Requests return at once, and
/// their outcome reaches the listeners in a later frame.
class Network final : public System {
 public:
  static constexpr int kDefaultSendRate = 20;
  static constexpr int kDefaultStreamRate = 10;

  explicit Network(Client& client);
  ~Network() override;

  NetworkSettings settings;
  /// Joins the lobby after connecting and after leaving a room.
  bool autoJoinLobby = false;

  /// `component` hears the callbacks whenever its object is active.
  template <class T>
  void Listen(T& component) {
    listeners_.push_back({&component, &component});
  }

  // The connection.
  /// Starts afresh, silently giving up any connection and room, so the callbacks of a new connection always follow.
  void Connect(std::string region, const std::string& gameVersion);
  /// To the region last used, at first "eu".
  void Connect(const std::string& gameVersion) { Connect(region_, gameVersion); }
  void Disconnect();
  NetworkState State() const { return state_; }
  bool IsConnected() const { return state_ >= NetworkState::Connected && state_ <= NetworkState::Leaving; }
  /// Connected, and neither entering nor leaving a room.
  bool IsReady() const { return IsConnected() && state_ != NetworkState::Joining && state_ != NetworkState::Leaving; }
  const std::string& Region() const { return region_; }
  /// The round trip to the relay; 0 without a connection.
  int PingMs() const;
  const PlayerCounts& Counts() const { return counts_; }
  /// How often a second calls, and state streams, go out. 0 or less means the default.
  void SetSendRate(int perSecond);
  void SetStreamRate(int perSecond);

  // The local player.
  const std::string& Nickname() const { return me_.nickname; }
  void SetNickname(std::string nickname);
  void SetTeam(Team team);
  /// Its id is 0 outside a room.
  const RoomPlayer& LocalPlayer() const { return me_; }

  // The lobby.
  void JoinLobby();
  /// The open, visible rooms that have space, oldest first. Empty outside the lobby.
  const std::vector<RoomInfo>& RoomList() const { return roomList_; }
  /// Looks players up by nickname; blanks at the end do not count.
  void FindFriends(std::vector<std::string> names);
  /// The answer to the latest lookup that has been answered.
  const std::optional<std::vector<FriendInfo>>& Friends() const { return friends_; }

  // Entering a room. False, with no callback to follow, if the client is not ready or already in one.
  bool CreateRoom(std::string name, RoomOptions options);
  bool JoinRoom(std::string name);
  bool JoinOrCreateRoom(std::string name, RoomOptions options);
  bool JoinRandomRoom(std::vector<RoomProperty> filter = {});
  void LeaveRoom();
  /// The last room that this client found closed: one that it left while it was closed, or one that turned it away
  /// because it was. Empty again once the client is in a room.
  const std::string& LastClosedRoom() const { return lastClosedRoom_; }

  // The room. What describes it holds until OnLeftRoom.
  bool InRoom() const { return state_ == NetworkState::InRoom; }
  /// Null outside a room.
  const RoomInfo* Room() const { return room_ ? &*room_ : nullptr; }
  void SetRoomOpen(bool open);
  void SetRoomVisible(bool visible);
  /// In order of arrival, the local player included.
  const std::vector<RoomPlayer>& Players() const { return players_; }
  const RoomPlayer* FindPlayer(PlayerId id) const;
  std::vector<RoomPlayer> PlayersOf(Team team) const;
  /// The player who has been in the room longest.
  const RoomPlayer* Master() const { return players_.empty() ? nullptr : &players_.front(); }
  bool IsMasterClient() const { return !players_.empty() && players_.front().id == me_.id; }

  // Networked objects. They go when their owner or this client leaves the room, even if kept across scene loads.
  /// Copies a template of the catalog, whose root has a NetworkView, on every client. Null outside a room.
  Object* Instantiate(std::string_view templateName, Vec3 position, Quat rotation = kNoRotation);
  /// The same for an object that passes from master to master. Null unless this client is the master.
  Object* InstantiateRoomObject(std::string_view templateName, Vec3 position, Quat rotation = kNoRotation);
  NetworkView* FindView(ViewId id) const;

  /// While held, what happens in the room (objects, calls, arrivals and departures) waits in order. It waits by itself
  /// for a pending scene load, for what OnJoinedRoom brings to life to start, and for a call's own view to start.
  /// Leaving the room ends the hold.
  void HoldDelivery(bool held) { held_ = held; }

  void Run(Phase phase) override;

 private:
  friend class NetworkView;
  friend class Replicator;

  struct Listener {
    Handle<Component> component;
    NetworkListener* callbacks;
  };

  /// A rate that does not drift with the length of frames.
  struct Pace {
    bool IsDue(double now);

    int perSecond;
    double next = 0;
  };

  bool Send(const wire::Request& request);
  bool Enter(wire::EnterRoom request);
  void PublishProfile();
  void Flush();

  void Receive();
  void Deliver();
  void BecomeReady();
  void HangUp();
  void EndConnection(DisconnectCause cause);
  void ForgetRoom();
  void Notify(const std::function<void(NetworkListener&)>& tell);

  // Events that take effect as they arrive.
  void Accept(wire::Welcome&) { BecomeReady(); }
  void Accept(PlayerCounts& counts) { counts_ = counts; }
  void Accept(wire::FriendList& list) { friends_ = std::move(list.friends); }
  void Accept(wire::RoomList& list);
  void Accept(wire::RoomJoined& joined);
  void Accept(wire::JoinRefused& refused);
  void Accept(wire::RoomLeft&);
  void Accept(wire::Snapshot& snapshot);
  template <class T>
  void Accept(T& roomEvent);

  // Events that wait their turn.
  using RoomEvent = std::variant<wire::PlayerUpdate, wire::PlayerLeft, wire::SetRoomOpen, wire::SetRoomVisible,
                                 wire::Spawn, wire::Despawn, wire::Invoke>;
  void Apply(const wire::PlayerUpdate& update);
  void Apply(const wire::PlayerLeft& left);
  void Apply(const wire::SetRoomOpen& change) { room_->open = change.open; }
  void Apply(const wire::SetRoomVisible& change) { room_->visible = change.visible; }
  template <class T>
  void Apply(const T& objectEvent);

  Client& client_;
  std::unique_ptr<Replicator> replicator_;
  std::vector<Listener> listeners_;

  NetworkState state_ = NetworkState::Disconnected;
  std::string region_ = "eu";
  std::string gameVersion_;
  std::unique_ptr<Transport> transport_;
  std::optional<Outbox> outbox_;  // Once the transport has connected.
  PeerId relay_ = 0;
  int hangUps_ = 0;  // Tells Receive that a callback has given the connection up.
  Pace sendPace_{kDefaultSendRate};
  Pace streamPace_{kDefaultStreamRate};

  RoomPlayer me_;
  PlayerCounts counts_;
  bool inLobby_ = false;
  bool joiningAtRandom_ = false;
  std::string entering_;  // The room asked for by name.
  std::string lastClosedRoom_;
  std::vector<RoomInfo> roomList_;
  std::optional<std::vector<FriendInfo>> friends_;

  std::optional<RoomInfo> room_;
  std::vector<RoomPlayer> players_;
  std::deque<RoomEvent> waiting_;
  bool held_ = false;
  bool justJoined_ = false;
};

}  // namespace zd
