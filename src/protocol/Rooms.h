#pragma once

// The words that clients and the relay share when they speak of rooms.

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace zd {

/// A player's number in its room: from 1, in order of arrival, never used twice. 0 is nobody.
using PlayerId = int;

/// The address of a networked object. Scenes fix the ids from 1 to 999; a player gives the objects that it makes the
/// ids above its PlayerId times 1000, so that nobody has to ask for one.
using ViewId = int;
inline constexpr int kViewsPerPlayer = 1000;
inline constexpr PlayerId kLastPlayerId = std::numeric_limits<ViewId>::max() / kViewsPerPlayer - 1;

constexpr bool IsSceneView(ViewId view) { return view > 0 && view < kViewsPerPlayer; }
constexpr PlayerId CreatorOf(ViewId view) { return view / kViewsPerPlayer; }

/// Who runs a network call. A buffered call also runs on those who join later, as long as its view exists.
enum class To : std::uint8_t { All, Others, AllBuffered };
constexpr To LastOf(To) { return To::AllBuffered; }

enum class Team : std::uint8_t { None, Red, Blue };
constexpr Team LastOf(Team) { return Team::Blue; }

enum class JoinError : std::uint8_t { NameTaken, NoSuchRoom, Closed, Full, NoMatch, BadOptions };
constexpr JoinError LastOf(JoinError) { return JoinError::BadOptions; }

/// A member of a room. Everybody enters without a team.
struct RoomPlayer {
  PlayerId id = 0;
  std::string nickname;
  Team team = Team::None;

  static auto Fields(auto& m) { return std::tie(m.id, m.nickname, m.team); }
};

/// A named number by which a random join picks rooms.
struct RoomProperty {
  std::string name;
  int value = 0;

  bool operator==(const RoomProperty&) const = default;
  static auto Fields(auto& m) { return std::tie(m.name, m.value); }
};

struct RoomOptions {
  static constexpr int kMostPlayers = 64;
  static constexpr std::size_t kMostProperties = 4;

  int maxPlayers = kMostPlayers;
  std::vector<RoomProperty> properties;

  static auto Fields(auto& m) { return std::tie(m.maxPlayers, m.properties); }
};

struct RoomInfo {
  std::string name;
  RoomOptions options;
  int playerCount = 0;
  bool open = true;     ///< It can be joined.
  bool visible = true;  ///< It is listed, and found by random joins.

  static auto Fields(auto& m) { return std::tie(m.name, m.options, m.playerCount, m.open, m.visible); }
};

/// Where a player who was looked up by name is.
struct FriendInfo {
  std::string name;
  bool online = false;
  std::string room;  ///< Empty outside a room.

  static auto Fields(auto& m) { return std::tie(m.name, m.online, m.room); }
};

/// How many players of one region and game version are connected.
struct PlayerCounts {
  int online = 0;
  int inRooms = 0;

  static auto Fields(auto& m) { return std::tie(m.online, m.inRooms); }
};

}  // namespace zd
