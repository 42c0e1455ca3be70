#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zd {

/// The ammunition kinds, in the order of their pools.
enum class Ammo { Gauge12, Mm762, Mm9, Mm556, Acp45 };
inline constexpr std::array<std::string_view, 5> WeaponUmmo{"12Gauge", "7.62mm", "9mm", "5.56mm", "45ACP"};

struct Gun {
  std::string_view name;  ///< Also its pickup tag and its loot code.
  Ammo ammo;
  int roundsPerLoad;

  /// Such a gun also fires only once a second.
  constexpr bool IsFiveRound() const { return roundsPerLoad == 5; }
};

/// A gun's place in this list is its weapon number.
inline constexpr std::array<Gun, 15> WeaponNowList{{
    {"M16A4", Ammo::Mm556, 30},
    {"AKM", Ammo::Mm762, 30},
    {"SCAR", Ammo::Mm556, 30},
    {"TOMMY GUN", Ammo::Acp45, 30},
    {"M416", Ammo::Mm556, 30},
    {"UMP9", Ammo::Mm9, 30},
    {"MICRO UZI", Ammo::Mm9, 30},
    {"P92", Ammo::Mm9, 5},
    {"UMP5", Ammo::Mm9, 30},
    {"AWP", Ammo::Mm762, 5},
    {"M24", Ammo::Mm762, 5},
    {"MINIGUN", Ammo::Mm762, 30},
    {"S1897", Ammo::Gauge12, 5},
    {"S686", Ammo::Gauge12, 5},
    {"S12K", Ammo::Gauge12, 5},
}};

/// The weapon numbers beyond the guns. The last four all mean empty hands.
namespace WeaponNumber {
inline constexpr int kGunCount = WeaponNowList.size();
inline constexpr int kAxe = 15;
inline constexpr int kGrenade = 16;
inline constexpr int kLauncher = 17;
inline constexpr int kCount = 18;
inline constexpr int kSlot1PutAway = 50;
inline constexpr int kNothing = 100;
inline constexpr int kEmptyHands = 200;
inline constexpr int kAxePutAway = 500;
}  // namespace WeaponNumber

constexpr bool IsGunNumber(int number) { return number >= 0 && number < WeaponNumber::kGunCount; }

constexpr std::optional<int> GunNumber(std::string_view name) {
  for (int number = 0; number < WeaponNumber::kGunCount; ++number) {
    if (WeaponNowList[number].name == name) return number;
  }
  return std::nullopt;
}

}  // namespace zd
