/*
 * Turns text that has an Arabic letter into drawing order with FriBidi, passes other text through,
 * and for labels escapes the result.
 */
#include "platform/text/Arabic.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "platform/text/Markup.h"
#include "protocol/Unicode.h"

namespace zd {

bool HasArabicLetter(std::string_view text) {
  return std::ranges::any_of(DecodeUtf8(text), [](char32_t code) {
    return code == 0x621 || code == 0x627 || code == 0x628 || (code >= 0x62A && code <= 0x63A) ||
           (code >= 0x641 && code <= 0x648) || code == 0x64A;
  });
}

std::string ShapeArabic(std::string_view text) {
  if (text.empty()) return {};
  const std::u32string codes = DecodeUtf8(text);
  const std::vector<FriBidiChar> logical(codes.begin(), codes.end());
  std::vector<FriBidiChar> visual(logical.size());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  // Zero means failure, and the text then stays in its logical order.
  if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(), nullptr,
                       nullptr, nullptr)) {
    return std::string(text);
  }
  std::erase(visual, FRIBIDI_CHAR_FILL);  // Left where two letters became one ligature.
  return EncodeUtf8(std::u32string(visual.begin(), visual.end()));
}

std::string ArabicDisplay(std::string_view text) {
  return HasArabicLetter(text) ? ShapeArabic(text) : std::string(text);
}

// Escaping comes last: shaping reverses right-to-left runs and mirrors brackets, so it could turn
// '>' into '<' or part a '<' from its tag breaker.
std::string DisplayText(std::string_view text) { return EscapeMarkup(ArabicDisplay(text)); }

}  // namespace zd
