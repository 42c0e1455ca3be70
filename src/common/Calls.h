#pragma once

#include "platform/net/Call.h"

/// Every network call of the game. The names, odd spellings included, are the protocol.
namespace zd::calls {

// How a character looks. Sent to all on its own view; the first argument is its view id.
inline constexpr Call<int, int> SwitchWeaponHand{"SwitchWeaponHand"};    // weapon number
inline constexpr Call<int, int> ActiveWeaponBag{"ActiveWeaponBag"};      // weapon number, onto the back
inline constexpr Call<int, int> InActiveWeaponBag{"InActiveWeaponBag"};  // weapon number, off the back
inline constexpr Call<int, int> ChangeWeaponStyle{"ChangeWeaponStyle"};  // skin, from 1
inline constexpr Call<int, int> ActiveBags{"ActiveBags"};                // level 0 to 2
inline constexpr Call<int, int> ActiveHelmets{"ActiveHelmets"};          // level 0 to 2
inline constexpr Call<int, int> ActiveGlider{"ActiveGlider"};            // 1 open, 0 closed
inline constexpr Call<int> HideWind{"HideWind"};                         // the wing suit
inline constexpr Call<int> FireStart{"FireStart"};
inline constexpr Call<int> FireEnd{"FireEnd"};
inline constexpr Call<int> OneFire{"OneFire"};
inline constexpr Call<int, bool> SpotLightSet{"SpotLightSet"};
inline constexpr Call<int, int, int> ChangeClothees{"ChangeClothees"};  // outfit, ClothesMode
inline constexpr Call<int, int> MyTAG{"MyTAG"};                         // squad number
inline constexpr Call<int, int, int> MyTAGHunter{"MyTAGHunter"};        // team number, level

// The fight. On the victim's view:
inline constexpr Call<float, float> TakeDamage{"TakeDamage"};    // amount, direction in degrees
inline constexpr Call<float, float> TakeDamagee{"TakeDamagee"};  // the same from a bot
inline constexpr Call<float> TakeDamageAI{"TakeDamageAI"};       // amount; the victim is a bot
inline constexpr Call<std::string> NameKiller{"NameKiller"};
// On the sender's own view:
inline constexpr Call<std::string> HelpFriend{"HelpFriend"};  // who is being revived
inline constexpr Call<std::string> StopHelpFriend{"StopHelpFriend"};
inline constexpr Call<std::string, std::string> Destoryobject{"Destoryobject"};  // a pickup's name and tag
// x, y, z, yaw, pitch, seconds of fuse
inline constexpr Call<float, float, float, float, float, float> GrendleStart{"GrendleStart"};
// x, y, z, yaw, loot code, identity, box name or "none", and two values that nobody reads
inline constexpr Call<float, float, float, float, std::string, std::string, std::string, bool, int> BoxWeaponAndAmmo{
    "BoxWeaponAndAmmo"};
// On the effects relay:
inline constexpr Call<Vec3, std::string> SniperBulletFX{"SniperBulletFX"};          // from where, which gun
inline constexpr Call<Vec3, std::string> FireReciveTargetFX{"FireReciveTargetFX"};  // impact, shooter
inline constexpr Call<Vec3, std::string> BulFX{"BulFX"};      // likewise, on `BullitFX`; the game sends it nowhere
inline constexpr Call<Vec3, std::string> FireRPG{"FireRPG"};  // aim point, shooter
inline constexpr Call<std::string, std::string, bool> OneKillOneOrKnock{"OneKillOneOrKnock"};  // killer, victim, dead
inline constexpr Call<bool> StartNages{"StartNages"};                                          // the zone has started

// The world. On the sender's own view.
// x, y, z, yaw, kind, name
inline constexpr Call<float, float, float, float, std::string, std::string> CreateObject{"CreateObject"};
inline constexpr Call<std::string, std::string> DestoryProp{"DestoryProp"};  // name, kind
inline constexpr Call<std::string> DoorChangee{"DoorChangee"};               // name

// The match.
inline constexpr Call<bool> startcounttt{"startcounttt"};           // on the avatar whose count may run
inline constexpr Call<int> SetTeamID{"SetTeamID"};                  // on the sender's own view
inline constexpr Call<bool> StartFX{"StartFX"};                     // on `StaFx`: board the aeroplane
inline constexpr Call<bool, int> ActiveBlueZone{"ActiveBlueZone"};  // on `FxActiveBlueMap`: the layout

// Vorezod Ured. On an avatar's view:
inline constexpr Call<bool> startcountttHuntersMode{"startcountttHuntersMode"};
inline constexpr Call<bool> startcountttHuntersModefornomaster{"startcountttHuntersModefornomaster"};
inline constexpr Call<bool> LikeMap1{"LikeMap1"};
inline constexpr Call<bool> LikeMap2{"LikeMap2"};
// On `StaFx`:
inline constexpr Call<bool> StartVoteMap{"StartVoteMap"};
inline constexpr Call<bool, int> StartHuntersMode{"StartHuntersMode"};  // the map
inline constexpr Call<bool, int> GoGameRound2{"GoGameRound2"};          // the team that won the round before
inline constexpr Call<bool, int> GoGameRound3{"GoGameRound3"};
inline constexpr Call<bool, int> GoGameEnd{"GoGameEnd"};

}  // namespace zd::calls

/// The last argument of `ChangeClothees`.
namespace zd::ClothesMode {
inline constexpr int kOutfit = 1;
inline constexpr int kKnockedDown = 2;
inline constexpr int kEliminated = 3;
inline constexpr int kZipLineOn = 4;
inline constexpr int kZipLineOff = 5;
inline constexpr int kRevived = 6;
}  // namespace zd::ClothesMode
