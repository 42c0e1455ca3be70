#pragma once

/// The layers that objects are put on, and the masks of the cameras that draw them.
namespace zd::layers {

inline constexpr int kMapMarks = 20;  ///< Seen on the maps only.

constexpr unsigned Bit(int layer) { return 1u << layer; }

inline constexpr unsigned kPlayerView = ~Bit(kMapMarks);

}  // namespace zd::layers
