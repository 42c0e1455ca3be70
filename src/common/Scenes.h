#pragma once

/// The build indices of the scenes.
namespace zd::scenes {

inline constexpr int kStart = 0;
inline constexpr int kLobby = 1;
inline constexpr int kIslandLush = 2;
inline constexpr int kIslandPlain = 3;
inline constexpr int kHunters = 4;
inline constexpr int kBackToHunters = 5;
inline constexpr int kHomeScreen = 6;

}  // namespace zd::scenes
