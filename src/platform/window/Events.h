#pragma once

#include "platform/math/Math.h"

union SDL_Event;

namespace zd {

class Input;

/// Passes on what a finger, the mouse or the keyboard did; other events are ignored.
void FeedInput(const SDL_Event& event, Vec2 screenSize, Input& input);

}  // namespace zd
