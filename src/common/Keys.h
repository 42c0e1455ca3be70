#pragma once

#include "platform/storage/Prefs.h"

/// Every persisted key of the game, with its type.
namespace zd::keys {

// Written by the server's configuration.
inline const Key<int> WaitTimeToStartGame{"wait_time_to_start_game"};  // seconds
inline const Key<int> CountPlayersToStartGame{"count_players_to_start_game"};
inline const Key<float> DamageFloat{"damageFloat"};
inline const Key<float> HealthFloat{"healthFloat"};
inline const Key<std::string> ADvideoEsm{"ADvideoEsm"};      // rewarded-video unit
inline const Key<std::string> ADvideoEsmID{"ADvideoEsmID"};  // advert app identifier; "none" turns adverts off
inline const Key<std::string> ADbiniEsm{"ADbiniEsm"};        // interstitial unit
inline const Key<std::string> ADbiniBan{"ADbiniBan"};
inline const Key<std::string> UrlUpdate{"UrlUpdate"};  // the store page
inline const Key<float> DamageBotFloat{"damageBotFloat"};
inline const Key<float> TimeCreateBotFloat{"timecreateBotFloat"};  // seconds after landing
inline const Key<int> SendRateNumber{"SendRateNumber"};
inline const Key<int> SendRateOnSerializeNumber{"SendRateOnSerializeNumber"};

// The profile.
inline const Key<int> IsFirstOpen{"IsFirstOpen"};  // present once signed up
inline const Key<std::string> PlayerName{"PlayerName"};
inline const Key<std::string> PlayerID{"PlayerID"};
inline const Key<int> Gender{"Gender"};                    // 1 male, 2 female
inline const Key<int> PlayerCharacter{"PlayerCharacter"};  // outfit, 0 to 34
inline const Key<int> PlayerCoins{"PlayerCoins"};
inline const Key<int> MatchCounts{"MatchCounts"};
inline const Key<int> PlayerKills{"PlayerKills"};
inline const Key<int> PointsPlayer{"PointsPlayer"};
inline const Key<int> PlayerWins{"PlayerWins"};
inline const Key<int> PlayerLosses{"PlayerLosses"};
inline const Key<int> UserRated{"UserRated"};

// Friends and the party.
inline const Key<std::string> Myid{"Myid"};
inline const Key<std::string> NameMaster{"NameMaster"};
inline const Key<std::string> MyLobbyName{"MyLobbyName"};

// From the lobby to a match.
inline const Key<std::string> ModeGame{"ModeGame"};  // "Solo" or "Squad"
inline const Key<int> SquadLobby{"SquadLobby"};      // present for a player who came with a party
inline const Key<std::string> IwantCreateCustumRoom{"IwantCreateCustumRoom"};
inline const Key<std::string> IwantJoinCustumRoom{"IwantJoinCustumRoom"};
inline const Key<std::string> IWantJoinFriend{"IWantJoinFriend"};
inline const Key<std::string> NameServer{"nameserver"};  // "eu", "usa" or "asia"
inline const Key<int> IsChosseMap{"IsChosseMap"};

// Settings.
inline const Key<std::string> Quality{"Quality"};              // "Low", "Medium" or "High"
inline const Key<std::string> Sensitivity{"Sensitivity"};      // likewise
inline const Key<int> OnceDisConniting{"OnceDisConniting"};    // the quality choice reloaded the lobby
inline const Key<int> PlayerWeaponStyle{"PlayerWeaponStyle"};  // weapon skin, from 1
inline const Key<int> MaxBest{"MaxBest"};                      // the most players seen online

// Numbered families.
inline Key<int> IsDownloadedObbVer(int appVersion) { return {"IsDownloadedObbVer" + std::to_string(appVersion)}; }
inline Key<std::string> FriendNumber(int slot) { return {"FriendNumber" + std::to_string(slot)}; }
inline Key<int> IsBuy(int outfit) { return {"is buy" + std::to_string(outfit)}; }
inline Key<std::string> IsBuyedStyle(int style) { return {"IsBuyedStyle" + std::to_string(style)}; }

}  // namespace zd::keys
