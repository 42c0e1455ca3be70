#pragma once

#include "platform/math/Math.h"

/// Where the lobby's camera stands for each page. It always looks the same way, along +z.
namespace zd::lobbyViews {

inline constexpr Vec3 kHome{1008.5f, 998.75f, 1016};
inline constexpr Vec3 kSkins{1008.4f, 999, 1017};
inline constexpr Vec3 kShops{997.3f, 999, 1017};
inline constexpr Vec3 kRooms{1007.3f, 1018.2f, 1039.1f};

// Where the player's own figure stands on the stage, in the stage's coordinates: alone, or leading a party beside
// his members.
inline constexpr Vec3 kFigureAlone{-12.997f, -19.5f, 8.67f};
inline constexpr Vec3 kFigureLeading{-12.45f, -19.5f, 9.15f};

}  // namespace zd::lobbyViews
