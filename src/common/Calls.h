#pragma once

#include "platform/net/Call.h"

/// Every network call of the game. The names, odd spellings included, are the protocol, and each says who may send it.
/// The owner of a bot's view, as of any room object, is the master.
namespace zd::calls {

/// The first argument is the id of the view that the call travels on.
inline constexpr bool kAboutItsView = true;

// How a character looks. Sent to all by its owner on its own view, about that view alone. After the view id:
// a weapon number in the hands, onto the back or off it; a skin from 1; a bag's or a helmet's level, 0 to 2; the glider
// 1 open or 0 closed; the spot light; an outfit and a ClothesMode; a squad number; a team number and a level.
inline constexpr Call<int, int> SwitchWeaponHand{"SwitchWeaponHand", From::ViewOwner, kAboutItsView};
inline constexpr Call<int, int> ActiveWeaponBag{"ActiveWeaponBag", From::ViewOwner, kAboutItsView};
inline constexpr Call<int, int> InActiveWeaponBag{"InActiveWeaponBag", From::ViewOwner, kAboutItsView};
inline constexpr Call<int, int> ChangeWeaponStyle{"ChangeWeaponStyle", From::ViewOwner, kAboutItsView};
inline constexpr Call<int, int> ActiveBags{"ActiveBags", From::ViewOwner, kAboutItsView};
inline constexpr Call<int, int> ActiveHelmets{"ActiveHelmets", From::ViewOwner, kAboutItsView};
inline constexpr Call<int, int> ActiveGlider{"ActiveGlider", From::ViewOwner, kAboutItsView};
inline constexpr Call<int> HideWind{"HideWind", From::ViewOwner, kAboutItsView};  // the wing suit
inline constexpr Call<int> FireStart{"FireStart", From::ViewOwner, kAboutItsView};
inline constexpr Call<int> FireEnd{"FireEnd", From::ViewOwner, kAboutItsView};
inline constexpr Call<int> OneFire{"OneFire", From::ViewOwner, kAboutItsView};
inline constexpr Call<int, bool> SpotLightSet{"SpotLightSet", From::ViewOwner, kAboutItsView};
inline constexpr Call<int, int, int> ChangeClothees{"ChangeClothees", From::ViewOwner, kAboutItsView};
inline constexpr Call<int, int> MyTAG{"MyTAG", From::ViewOwner, kAboutItsView};
inline constexpr Call<int, int, int> MyTAGHunter{"MyTAGHunter", From::ViewOwner, kAboutItsView};

// The fight. On the victim's view, from whoever hit him: the shooter decides.
inline constexpr Call<float, float> TakeDamage{"TakeDamage", From::AnyMember};    // amount, direction in degrees
inline constexpr Call<float, float> TakeDamagee{"TakeDamagee", From::AnyMember};  // the same from a bot
inline constexpr Call<float> TakeDamageAI{"TakeDamageAI", From::AnyMember};       // amount; the victim is a bot
inline constexpr Call<std::string> NameKiller{"NameKiller", From::AnyMember};
// On the sender's own view, or on the bot that does it:
inline constexpr Call<std::string> HelpFriend{"HelpFriend", From::ViewOwner};  // who is being revived
inline constexpr Call<std::string> StopHelpFriend{"StopHelpFriend", From::ViewOwner};
// A pickup's name and tag
inline constexpr Call<std::string, std::string> Destoryobject{"Destoryobject", From::ViewOwner};
// x, y, z, yaw, pitch, seconds of fuse
inline constexpr Call<float, float, float, float, float, float> GrendleStart{"GrendleStart", From::ViewOwner};
// x, y, z, yaw, loot code, identity, box name or "none", and two values that nobody reads
inline constexpr Call<float, float, float, float, std::string, std::string, std::string, bool, int> BoxWeaponAndAmmo{
    "BoxWeaponAndAmmo", From::ViewOwner};
// On the effects relay, from any shooter; the zone's start from the master.
inline constexpr Call<Vec3, std::string> SniperBulletFX{"SniperBulletFX", From::AnyMember};  // from where, which gun
inline constexpr Call<Vec3, std::string> FireReciveTargetFX{"FireReciveTargetFX", From::AnyMember};  // impact, shooter
// Likewise, on `BullitFX`; the game sends it nowhere.
inline constexpr Call<Vec3, std::string> BulFX{"BulFX", From::AnyMember};
inline constexpr Call<Vec3, std::string> FireRPG{"FireRPG", From::AnyMember};  // aim point, shooter
// Killer, victim, dead
inline constexpr Call<std::string, std::string, bool> OneKillOneOrKnock{"OneKillOneOrKnock", From::AnyMember};
inline constexpr Call<bool> StartNages{"StartNages", From::Master};  // the zone has started

// The world. On the sender's own view, or on the bot that does it.
// x, y, z, yaw, kind, name
inline constexpr Call<float, float, float, float, std::string, std::string> CreateObject{"CreateObject",
                                                                                         From::ViewOwner};
inline constexpr Call<std::string, std::string> DestoryProp{"DestoryProp", From::ViewOwner};  // name, kind
inline constexpr Call<std::string> DoorChangee{"DoorChangee", From::ViewOwner};               // name

// The match. Boarding also comes from a client that has waited too long for the master.
inline constexpr Call<bool> startcounttt{"startcounttt", From::Master};           // on the avatar whose count may run
inline constexpr Call<int> SetTeamID{"SetTeamID", From::ViewOwner};               // on the sender's own view
inline constexpr Call<bool> StartFX{"StartFX", From::AnyMember};                  // on `StaFx`: board the aeroplane
inline constexpr Call<bool, int> ActiveBlueZone{"ActiveBlueZone", From::Master};  // on `FxActiveBlueMap`: the layout

// Vorezod Ured. On an avatar's view; the count is started by the master or, when he is silent, by any other client.
inline constexpr Call<bool> startcountttHuntersMode{"startcountttHuntersMode", From::Master};
inline constexpr Call<bool> startcountttHuntersModefornomaster{"startcountttHuntersModefornomaster", From::AnyMember};
inline constexpr Call<bool> LikeMap1{"LikeMap1", From::ViewOwner};
inline constexpr Call<bool> LikeMap2{"LikeMap2", From::ViewOwner};
// On `StaFx`. The map also comes from any client whose wait for the master ran out; the rounds only from him.
inline constexpr Call<bool> StartVoteMap{"StartVoteMap", From::Master};
inline constexpr Call<bool, int> StartHuntersMode{"StartHuntersMode", From::AnyMember};  // the map
inline constexpr Call<bool, int> GoGameRound2{"GoGameRound2", From::Master};  // the team that won the round before
inline constexpr Call<bool, int> GoGameRound3{"GoGameRound3", From::Master};
inline constexpr Call<bool, int> GoGameEnd{"GoGameEnd", From::Master};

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
