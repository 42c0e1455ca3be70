#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What the game and its web server agree on: the scripts' paths and the form of their replies.
namespace zd::web {

inline constexpr std::uint16_t kDefaultPort = 47880;

/// The most characters that a player's name may have.
inline constexpr std::size_t kLongestName = 32;

/// Ends a record. No value can hold it or the field mark, since nothing is ever escaped.
inline constexpr std::string_view kRecordMark = "❂";
inline constexpr std::string_view kFieldMark = "✢";

// Status words, each of which stands for a whole reply.
inline constexpr std::string_view kNobody = "❂nobody❂";
inline constexpr std::string_view kError = "❂error❂";
inline constexpr std::string_view kFull = "❂full❂";
inline constexpr std::string_view kNo = "❂no❂";
inline constexpr std::string_view kSuccess = "❂success❂";
inline constexpr std::string_view kNoSign = "❂nosign❂";        // There is no such account.
inline constexpr std::string_view kIAmMaster = "❂iammaster❂";  // The player already leads a party.
inline constexpr std::string_view kDoubltic = "❂doubltic❂";    // The player no longer leads one.

/// The name in an empty party slot.
inline constexpr std::string_view kEmptySlot = "NONE";
// Where a party player is, unless it is a room's name.
inline constexpr std::string_view kInLobby = "LOBBY";
inline constexpr std::string_view kConnecting = "CONNECTION";
inline constexpr std::string_view kPlaying = "PLAYING";

inline constexpr std::string_view kDataTwo = "/game/datatwo.php";  // The configuration.

inline constexpr std::string_view kGetName = "/gamedata/Getname.php";  // Names for the bots.
inline constexpr std::string_view kCheckName = "/gamedata/CheckName.php";
inline constexpr std::string_view kWriteNewPlayerNew = "/gamedata/writenewplayerNew.php";
inline constexpr std::string_view kWriteNewPlayer = "/gamedata/writenewplayer.php";
inline constexpr std::string_view kRecords = "/gamedata/records.php";
inline constexpr std::string_view kTop5 = "/gamedata/top5.php";
inline constexpr std::string_view kTop5Points = "/gamedata/top5points.php";
inline constexpr std::string_view kChat = "/gamedata/Chat.php";
inline constexpr std::string_view kSendMessege = "/gamedata/sendmessege.php";
inline constexpr std::string_view kLastOneChat = "/gamedata/LastOneChat.php";

inline constexpr std::string_view kGetId = "/FriendSystem/GetId.php";
inline constexpr std::string_view kGetFriends = "/FriendSystem/GetFriends.php";
inline constexpr std::string_view kGetRequest = "/FriendSystem/GetRequest.php";
inline constexpr std::string_view kSendRequest = "/FriendSystem/SendRequest.php";
inline constexpr std::string_view kAcceptRequest = "/FriendSystem/AcceptRequest.php";
inline constexpr std::string_view kRejectRequest = "/FriendSystem/RejectRequest.php";
inline constexpr std::string_view kUnfriend = "/FriendSystem/Unfriend.php";
inline constexpr std::string_view kBlockFriend = "/FriendSystem/BlockFriend.php";

inline constexpr std::string_view kCheckIfIAmInLobbyOrCreate = "/LobbySystem/CheckifIamInLobbyorCreate.php";
inline constexpr std::string_view kCreateNewLobby = "/LobbySystem/CreateNewLobby.php";
inline constexpr std::string_view kCheckMyLobbyForMaster = "/LobbySystem/CheckMyLobbyForMaster.php";
inline constexpr std::string_view kCheckLobbyFriend = "/LobbySystem/CheckLobbyFriend.php";
inline constexpr std::string_view kGetLobbyRequest = "/LobbySystem/GetLobbyRequest.php";
inline constexpr std::string_view kRequestJoinLobby = "/LobbySystem/RequestJoinLobby.php";
inline constexpr std::string_view kCheckMyRequsetJoin = "/LobbySystem/CheckMyRequsetJoin.php";
inline constexpr std::string_view kAcceptLobbyRequest = "/LobbySystem/AcceptLobbyRequest.php";
inline constexpr std::string_view kDeleteLobbyRequest = "/LobbySystem/DeleteLobbyRequest.php";
inline constexpr std::string_view kKickPlayerFromMyLobby = "/LobbySystem/KickPlayerFromMyLobby.php";
inline constexpr std::string_view kExitFromLobby = "/LobbySystem/ExitFromLobby.php";
inline constexpr std::string_view kChangeClothes = "/LobbySystem/ChangeClothes.php";
inline constexpr std::string_view kSendUpdate = "/LobbySystem/SendUpdate.php";
inline constexpr std::string_view kConnection = "/LobbySystem/Connection.php";
inline constexpr std::string_view kSendNameRoom = "/LobbySystem/SendNameRoom.php";

/// Encodes every byte outside the unreserved set of RFC 3986.
std::string PercentEncode(std::string_view text);
/// Nothing if an escape is malformed.
std::optional<std::string> PercentDecode(std::string_view text);

/// A decimal number with an optional sign and white space around it, whatever the locale.
std::optional<int> ParseInt(std::string_view text);
/// The same with a fraction; empty beyond the largest number that the game's network carries.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace zd::web
