#pragma once

#include "content/screens/Kit.h"

/// The pictures and ornaments of the screens that the player waits at.
namespace zd::kit {

inline constexpr int kDayBackdrop = 0, kNightBackdrop = 2, kDawnBackdrop = 3, kBackdropCount = 4;

/// By number: day, dusk, night and dawn.
const TextureRef& Landscape(int number);
/// A landscape that fills its parent and stops pointers.
Object& Backdrop(Object& parent, int number);
/// The game's name; `height` is that of its letters.
Object& Logo(Object& parent, Vec2 anchorPoint, Vec2 offset, float height);
Object& Spinner(Object& parent, const Placement& where);
/// A spinner and "Loading.." at the bottom of the parent.
Object& LoadingSign(Object& parent);

}  // namespace zd::kit
