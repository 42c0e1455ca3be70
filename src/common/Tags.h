#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

/// The tags by which shared objects are found, and the tags that are a character's team.
namespace zd::tags {

inline constexpr char kMainCamera[] = "MainCamera";
inline constexpr char kRegistry[] = "CenterPlayersInMatch";
inline constexpr char kStateControl[] = "StateControl";
inline constexpr char kLoadingManager[] = "LoadingManage";
inline constexpr char kBotNames[] = "NamePlayers";
inline constexpr char kZone[] = "BlueZone";
inline constexpr char kRouteLine[] = "LinePlane";
inline constexpr char kSubstituteMap[] = "FakeMap";
inline constexpr char kWaitingScenery[] = "FaPla";
inline constexpr char kGlideScenery[] = "UnderWaterTemp";
inline constexpr char kStartUpMarker[] = "IsThereInfo";
inline constexpr char kSun[] = "Sun";
inline constexpr char kTerrain[] = "Terrain";
inline constexpr char kReviveZone[] = "Hurt";
inline constexpr char kWeaponBox[] = "WeaponBox";
inline constexpr char kAmmoBox[] = "AmmoBox";
inline constexpr char kLootRoot[] = "BoxsItem";
inline constexpr char kDoor[] = "Door";
inline constexpr char kZipPoint[] = "ZipPoint";
inline constexpr char kRoamingPoint[] = "Target5Sec";  ///< Where bots stroll after a kill.
inline constexpr char kVoteRelay[] = "ConvertLikes";

inline constexpr char kSolo[] = "Squad0";
inline constexpr char kParty[] = "Squad10";
inline constexpr char kEliminated[] = "Player";
inline constexpr char kBot[] = "BotAI";

/// The numbers that `MyTAG` carries besides the squads 1 to 6.
inline constexpr int kSoloNumber = 0;
inline constexpr int kPartyNumber = 10;
inline constexpr int kEliminatedNumber = -5;

inline constexpr int kSquadCount = 6;
inline constexpr int kSquadSize = 4;

inline std::string Squad(int number) { return "Squad" + std::to_string(number); }

/// A player who has not been eliminated.
constexpr bool IsSquad(std::string_view tag) { return tag.find("Squad") != std::string_view::npos; }

/// A player or bot who counts as alive.
constexpr bool IsInMatch(std::string_view tag) {
  constexpr std::array<std::string_view, 9> kAlive{kSolo,    "Squad1", "Squad2", "Squad3", "Squad4",
                                                   "Squad5", "Squad6", kParty,   kBot};
  return std::ranges::find(kAlive, tag) != kAlive.end();
}

}  // namespace zd::tags
