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

// The fight.

// The world.

// The match.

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
