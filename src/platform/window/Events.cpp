/*
 * Translates SDL events into calls on Input. FeedInput picks the handler by event type; keys and
 * mouse buttons both end in FeedKey, while fingers are scaled from SDL's normalized coordinates to
 * pixels first. Nothing is stored here.
 */
#include "platform/window/Events.h"

#include <SDL.h>

#include <limits>

#include "platform/input/Input.h"

namespace zd {
namespace {

/// Keys go by their place on the keyboard, so that WASD steers under any layout.
InputKey KeyOf(const SDL_KeyboardEvent& event) {
  // The keypad's Enter has a scancode of its own, and is folded into Return so that both submit a
  // field.
  return event.keysym.scancode == SDL_SCANCODE_KP_ENTER ? InputKey::Return
                                                        : KeyFromName(SDL_GetScancodeName(event.keysym.scancode));
}

InputKey KeyOf(const SDL_MouseButtonEvent& event) {
  switch (event.button) {
    case SDL_BUTTON_LEFT: return InputKey::MouseLeft;
    case SDL_BUTTON_RIGHT: return InputKey::MouseRight;
    case SDL_BUTTON_MIDDLE: return InputKey::MouseMiddle;
    default: return InputKey::None;
  }
}

void FeedKey(InputKey key, bool down, Input& input) {
  // Keys and buttons without a counterpart end here as None.
  if (key != InputKey::None) down ? input.Press(key) : input.Release(key);
}

void FeedFinger(const SDL_TouchFingerEvent& event, Vec2 screenSize, Input& input) {
  // SDL's finger ids have 64 bits. Keeping the low 31 gives an int that is not negative, so it
  // cannot equal the -1 by which Ui knows the mouse.
  const auto finger = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
  // SDL gives 0 to 1 across the window: x = 0.5 on a screen 1280 wide becomes 640.
  const Vec2 position = Vec2(event.x, event.y) * screenSize;
  if (event.type == SDL_FINGERDOWN) input.TouchDown(finger, position);
  if (event.type == SDL_FINGERMOTION) input.TouchMove(finger, position);
  if (event.type == SDL_FINGERUP) input.TouchUp(finger, position);
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2 screenSize, Input& input) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(KeyOf(event.key), event.type == SDL_KEYDOWN, input);
    case SDL_TEXTINPUT: return input.Type(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A click may be the first that is heard of the mouse.
      input.MoveMouse({event.button.x, event.button.y}, Vec2(0));
      return FeedKey(KeyOf(event.button), event.type == SDL_MOUSEBUTTONDOWN, input);
    case SDL_MOUSEMOTION:
      return input.MoveMouse({event.motion.x, event.motion.y}, {event.motion.xrel, event.motion.yrel});
    // The precise value keeps the fractions of a notch that smooth wheels and touchpads send.
    case SDL_MOUSEWHEEL: return input.TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FeedFinger(event.tfinger, screenSize, input);
  }
}

}  // namespace zd
