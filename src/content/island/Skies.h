#pragma once

#include "platform/render/Environment.h"

/// The skies that a long match passes through. The sun turns pink and then magenta with them, which their green and
/// blue ambient light makes up for.
namespace zd {

inline constexpr Sky kDaySky{};

inline constexpr Sky kDuskSky{.zenith = Rgb(0x5c5fc0),
                              .horizon = Rgb(0xfcc19a),
                              .sunDisc = Rgb(0xffdca0),
                              .clouds = Rgb(0xffc4c0),
                              .stars = 0.15f,
                              .ambientAbove = {0.66f, 0.62f, 0.64f},
                              .ambientBelow = {0.66f, 0.56f, 0.52f}};

inline constexpr Sky kNightSky{.zenith = Rgb(0x0d1238),
                               .horizon = Rgb(0x3d4382),
                               .sunDisc = Rgb(0xe6eaff),
                               .clouds = Rgb(0x484e8a),
                               .stars = 1,
                               .ambientAbove = {0.28f, 0.50f, 0.66f},
                               .ambientBelow = {0.34f, 0.42f, 0.56f}};

}  // namespace zd
