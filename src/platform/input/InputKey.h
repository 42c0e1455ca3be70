#pragma once

#include <cstdint>
#include <string_view>

namespace zd {

/// A key of the keyboard or a button of the mouse.
// clang-format off
enum class InputKey : std::uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Return, Escape, Backspace, Tab, LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Up, Down, Left, Right,
  MouseLeft, MouseRight, MouseMiddle,
  Count
};
// clang-format on

/// "A", "1", "Space", "Left Shift", "Mouse Left" and so on.
std::string_view KeyName(InputKey key);
/// The inverse of `KeyName`, in any case; `InputKey::None` for an unknown name.
InputKey KeyFromName(std::string_view name);
/// A name short enough for the corner of a button.
std::string_view KeyCap(InputKey key);

}  // namespace zd
