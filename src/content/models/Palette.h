/*
 * Gives the model code one shared set of named colours, fixed at compile time. Models use them as
 * they are or vary them with Shaded, so changing a value here also shifts the shades derived from
 * it.
 */
#pragma once

#include <array>

#include "platform/math/Color.h"

/// The colours that the world is painted in.
namespace zd::palette {

inline constexpr Color kGrass = Rgb(0x79b84a);
inline constexpr Color kDryGrass = Rgb(0xa3c554);
// A green: the ground under trees, not boards. Timber has its own browns below.
inline constexpr Color kWoodFloor = Rgb(0x559c48);
inline constexpr Color kSand = Rgb(0xe9d79c);
inline constexpr Color kSoil = Rgb(0x9a6f48);
inline constexpr Color kWheat = Rgb(0xe6c352);
inline constexpr Color kCrop = Rgb(0x4fa457);
inline constexpr Color kLavender = Rgb(0x9d86d2);
inline constexpr Color kStone = Rgb(0xa3a6ad);
inline constexpr Color kPaving = Rgb(0xcdc3ac);
inline constexpr Color kAsphalt = Rgb(0x666b76);

inline constexpr Color kFoam = Rgb(0xcdf0e4);
inline constexpr Color kShallows = Rgb(0x4ecbcf);
inline constexpr Color kDeepSea = Rgb(0x2479bf);

inline constexpr Color kLeaf = Rgb(0x58ad45);
inline constexpr Color kLightLeaf = Rgb(0x8fcb4a);
inline constexpr Color kAutumnLeaf = Rgb(0xf0a23a);
inline constexpr Color kNeedle = Rgb(0x2f8a57);
inline constexpr Color kBark = Rgb(0x7d5637);
inline constexpr Color kTimber = Rgb(0xc39460);
// Also the bark of the log pickup and one of the ammo pack colours, so it reaches beyond scenery.
inline constexpr Color kDarkTimber = Rgb(0x8d6240);

inline constexpr Color kChalk = Rgb(0xf7f3e8);
inline constexpr Color kSteel = Rgb(0x8b98a8);
inline constexpr Color kCharcoal = Rgb(0x353a44);
inline constexpr Color kGlass = Rgb(0x9fd4ee);
inline constexpr Color kRed = Rgb(0xe0513f);
inline constexpr Color kOrange = Rgb(0xf28d35);
inline constexpr Color kYellow = Rgb(0xf9d648);
inline constexpr Color kTeal = Rgb(0x35aaa0);
inline constexpr Color kBlue = Rgb(0x3f7fd4);
inline constexpr Color kPink = Rgb(0xf39ab5);

// The size is deduced from the list, so code that picks by index should use size().
inline constexpr std::array kAccents{kRed, kOrange, kYellow, kTeal, kBlue, kChalk};

}  // namespace zd::palette
