/*
 * Maps keys to names and button labels and back, relying on the order of the enum: None, letters,
 * digits, then the named keys from Space on.
 */
#include "platform/input/InputKey.h"

#include <algorithm>
#include <cctype>

namespace zd {
namespace {

constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

struct Naming {
  std::string_view name, cap;
};
/// From `InputKey::Space` on.
constexpr Naming kNamed[] = {
    {"Space", "Space"},     {"Return", "Enter"},     {"Escape", "Esc"},        {"Backspace", "Back"},
    {"Tab", "Tab"},         {"Left Shift", "Shift"}, {"Right Shift", "Shift"}, {"Left Ctrl", "Ctrl"},
    {"Right Ctrl", "Ctrl"}, {"Left Alt", "Alt"},     {"Right Alt", "Alt"},     {"Up", "↑"},
    {"Down", "↓"},          {"Left", "←"},           {"Right", "→"},           {"Mouse Left", "LMB"},
    {"Mouse Right", "RMB"}, {"Mouse Middle", "MMB"}};
// Checks the number of entries, 1 + 36 + 18 = 55, but not their order, which must follow the enum
// by hand.
static_assert(1 + kCharacters.size() + std::size(kNamed) == static_cast<size_t>(InputKey::Count));

Naming NamingOf(InputKey key) {
  const auto index = static_cast<size_t>(key);
  if (key == InputKey::None) return {};
  if (key >= InputKey::Space) return kNamed[index - static_cast<size_t>(InputKey::Space)];
  // None takes index 0, so characters start at 1: Digit5 is 32 and reads position 31, "5".
  const std::string_view character = kCharacters.substr(index - 1, 1);
  return {character, character};
}

}  // namespace

std::string_view KeyName(InputKey key) { return NamingOf(key).name; }

std::string_view KeyCap(InputKey key) { return NamingOf(key).cap; }

InputKey KeyFromName(std::string_view name) {
  // Taking an unsigned char matters, as tolower is undefined for negative values other than EOF.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  // Starting at 1 leaves out None, whose name is empty.
  for (int index = 1; index < static_cast<int>(InputKey::Count); ++index) {
    if (std::ranges::equal(KeyName(static_cast<InputKey>(index)), name, {}, lower, lower))
      return static_cast<InputKey>(index);
  }
  return InputKey::None;
}

}  // namespace zd
