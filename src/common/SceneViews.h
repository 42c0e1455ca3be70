#pragma once

/// The network view ids of the match scenes' relays.
namespace zd::views {

inline constexpr int kEffects = 10;

}  // namespace zd::views
