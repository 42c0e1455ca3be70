#pragma once

// Everything that is said between a client and the relay. A packet is a run of Requests or of Events. A message's
// place in its variant is its number on the wire: raise kVersion with any change here.

#include <array>
#include <optional>
#include <variant>

#include "protocol/Bytes.h"
#include "protocol/Rooms.h"

namespace zd::wire {

inline constexpr int kVersion = 2;

/// Base of the messages that have no fields.
struct Bare {
  static auto Fields(auto&) { return std::tie(); }
};

/// Opens every connection. Players meet only within one region and game version.
struct Hello {
  int version = kVersion;
  std::string gameVersion;
  std::string region;
  std::string nickname;

  static auto Fields(auto& m) { return std::tie(m.version, m.gameVersion, m.region, m.nickname); }
};

struct SetProfile {
  std::string nickname;
  Team team = Team::None;

  static auto Fields(auto& m) { return std::tie(m.nickname, m.team); }
};

/// Asks for the room list, now and whenever it changes, until a room is entered.
struct JoinLobby : Bare {};

enum class EntryMode : std::uint8_t { Create, Join, JoinOrCreate, Random };
constexpr EntryMode LastOf(EntryMode) { return EntryMode::Random; }

/// For a random join the properties are the filter, and the name is not used.
struct EnterRoom {
  EntryMode mode = EntryMode::Join;
  std::string name;
  RoomOptions options;

  static auto Fields(auto& m) { return std::tie(m.mode, m.name, m.options); }
};

struct LeaveRoom : Bare {};

struct SetRoomOpen {
  bool open = true;

  static auto Fields(auto& m) { return std::tie(m.open); }
};

struct SetRoomVisible {
  bool visible = true;

  static auto Fields(auto& m) { return std::tie(m.visible); }
};

struct FindFriends {
  std::vector<std::string> names;

  static auto Fields(auto& m) { return std::tie(m.names); }
};

/// Makes a networked object. It belongs to the creator of its view id, or to whoever is master.
struct Spawn {
  ViewId view = 0;
  bool roomOwned = false;
  std::string templateName;
  std::array<float, 3> position{};
  std::array<float, 4> rotation{};  ///< w, x, y, z

  static auto Fields(auto& m) { return std::tie(m.view, m.roomOwned, m.templateName, m.position, m.rotation); }
};

struct Despawn {
  ViewId view = 0;

  static auto Fields(auto& m) { return std::tie(m.view); }
};

/// A network call. The relay overwrites `sender` and `fromMaster`, and does not look into `arguments`.
struct Invoke {
  PlayerId sender = 0;
  ViewId view = 0;
  To to = To::All;
  std::string name;
  Bytes arguments;
  /// The sender was the room's master when the relay passed the call on. It stays true for a buffered call that a
  /// later arrival receives, and for one still on its way when a new master takes over.
  bool fromMaster = false;

  static auto Fields(auto& m) { return std::tie(m.sender, m.view, m.to, m.name, m.arguments, m.fromMaster); }
};

/// One view's streamed state: the only message that may be lost or overtaken. The relay overwrites `sender`.
struct Snapshot {
  PlayerId sender = 0;
  ViewId view = 0;
  std::uint32_t timeMs = 0;  ///< On the sender's clock.
  Bytes state;

  static auto Fields(auto& m) { return std::tie(m.sender, m.view, m.timeMs, m.state); }
};

struct Welcome : Bare {};

struct RoomList {
  std::vector<RoomInfo> rooms;

  static auto Fields(auto& m) { return std::tie(m.rooms); }
};

/// Followed by a Spawn for each object of the room, then by the buffered calls. The first player is the master.
struct RoomJoined {
  RoomInfo room;
  PlayerId you = 0;
  std::vector<RoomPlayer> players;

  static auto Fields(auto& m) { return std::tie(m.room, m.you, m.players); }
};

struct JoinRefused {
  JoinError error = JoinError::NoSuchRoom;

  static auto Fields(auto& m) { return std::tie(m.error); }
};

struct RoomLeft : Bare {};

/// A player arrived, or changed its name or team.
struct PlayerUpdate {
  RoomPlayer player;

  static auto Fields(auto& m) { return std::tie(m.player); }
};

/// The player's own objects go with it.
struct PlayerLeft {
  PlayerId id = 0;

  static auto Fields(auto& m) { return std::tie(m.id); }
};

struct FriendList {
  std::vector<FriendInfo> friends;

  static auto Fields(auto& m) { return std::tie(m.friends); }
};

/// From a client to the relay.
using Request = std::variant<Hello, SetProfile, JoinLobby, EnterRoom, LeaveRoom, SetRoomOpen, SetRoomVisible,
                             FindFriends, Spawn, Despawn, Invoke, Snapshot>;

/// From the relay to a client.
using Event = std::variant<Welcome, PlayerCounts, RoomList, RoomJoined, JoinRefused, RoomLeft, PlayerUpdate, PlayerLeft,
                           SetRoomOpen, SetRoomVisible, FriendList, Spawn, Despawn, Invoke, Snapshot>;

/// Empty if the request holds a value that cannot travel, such as an overlong text or an infinite number.
std::optional<Bytes> EncodeRequest(const Request& request);
/// Events are made of values that have been through Reader, so they always fit.
Bytes EncodeEvent(const Event& event);

/// Empty if any part of the packet is malformed.
std::optional<std::vector<Request>> DecodeRequests(ByteView packet);
std::optional<std::vector<Event>> DecodeEvents(ByteView packet);

}  // namespace zd::wire
