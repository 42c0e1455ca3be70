#pragma once

/// The network view ids of the match scenes' relays.
namespace zd::views {

inline constexpr int kEffects = 10;
inline constexpr int kMatchRelay = 11;
inline constexpr int kZoneRelay = 12;

}  // namespace zd::views
