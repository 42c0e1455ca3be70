#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "common/Weapons.h"

namespace zd {

/// A player's rounds. Magazines and reserves belong to a weapon number, not to a slot, and outlast a swap.
struct Ammunition {
  /// Moves the whole pool of the gun's kind into its reserve.
  void DrawPool(int gun) {
    Gun_Bullets[gun] += std::exchange(WeaponUmmoCount[static_cast<int>(WeaponNowList[gun].ammo)], 0);
  }

  /// Tops the magazine up from the reserve. False if the reserve is empty.
  bool AddBulletToWeapon(int gun) {
    if (Gun_Bullets[gun] <= 0) return false;
    const int moved = std::min(Gun_Bullets[gun], WeaponNowList[gun].roundsPerLoad - Gshdh_Bullets[gun]);
    Gun_Bullets[gun] -= moved;
    Gshdh_Bullets[gun] += moved;
    return true;
  }

  /// Leaves no more than a full load of the largest guns in the magazine, and the rest in reserve.
  void LimitMagazine(int gun) {
    constexpr int kFullest = 30;
    const int excess = std::max(Gshdh_Bullets[gun] - kFullest, 0);
    Gshdh_Bullets[gun] -= excess;
    Gun_Bullets[gun] += excess;
  }

  std::array<int, WeaponNumber::kGunCount> Gshdh_Bullets{};  ///< In the magazine.
  std::array<int, WeaponNumber::kGunCount> Gun_Bullets{};    ///< In reserve.
  std::array<int, WeaponUmmo.size()> WeaponUmmoCount{};      ///< Picked up, and not yet given to a gun.
};

}  // namespace zd
