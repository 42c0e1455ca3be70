#include "protocol/Bytes.h"

#include <bit>

namespace zd::wire {

bool IsUtf8(std::string_view text) {
  // By sequence length; a smaller code point would be an overlong form.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[at++]);
    const int length = std::countl_one(lead);
    if (length == 0) continue;
    if (length == 1 || length > 4 || at + length - 1 > text.size()) return false;
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<std::uint8_t>(text[at++]);
      if (std::countl_one(next) != 1) return false;
      point = point << 6 | (next & 0x3F);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (point < kSmallest[length] || point > 0x10FFFF || surrogate) return false;
  }
  return true;
}

bool IsValidText(std::string_view text) { return text.size() <= kMaxTextBytes && IsUtf8(text); }

}  // namespace zd::wire
