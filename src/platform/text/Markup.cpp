/*
 * Splits colour-tagged text into letters with their colours. ParseMarkup eats the text from the
 * front, keeps the open colours on a stack and gives each letter the top one. PlainText keeps the
 * letters alone, while EscapeMarkup breaks tags so that they parse as ordinary text.
 */
#include "platform/text/Markup.h"

#include <charconv>

#include "protocol/Unicode.h"

namespace zd {
namespace {

constexpr std::u32string_view kOpen = U"<color=#";
constexpr std::u32string_view kClose = U"</color>";
/// WORD JOINER is never shown; after a '<' it keeps a tag from being recognised.
constexpr char32_t kTagBreaker = 0x2060;

/// Removes an opening tag from the front of `rest`, if there is one, and gives its colour.
std::optional<uint32_t> TakeOpeningTag(std::u32string_view& rest) {
  if (!rest.starts_with(kOpen)) return std::nullopt;
  // The sizeof is 9: eight digits and the '>'. Without a '>' among them, find gives npos and the
  // length test fails.
  const std::u32string_view value = rest.substr(kOpen.size(), sizeof "RRGGBBAA");
  const size_t digits = value.find(U'>');
  if (digits != 6 && digits != 8) return std::nullopt;
  const std::string hex = EncodeUtf8(value.substr(0, digits));
  uint32_t color = 0;
  const char* end = hex.data() + hex.size();
  // A digit that is not hex stops the parse early, so <color=#12G456> stays plain text.
  if (std::from_chars(hex.data(), end, color, 16).ptr != end) return std::nullopt;
  rest.remove_prefix(kOpen.size() + digits + 1);
  // Six digits get full alpha: FF8000 becomes 0xFF8000FF.
  return digits == 6 ? color << 8 | 0xFF : color;
}

}  // namespace

std::vector<MarkedLetter> ParseMarkup(std::string_view markup) {
  const std::u32string codes = DecodeUtf8(markup);
  std::vector<MarkedLetter> letters;
  std::vector<uint32_t> colors;
  for (std::u32string_view rest = codes; !rest.empty();) {
    if (const auto color = TakeOpeningTag(rest)) {
      colors.push_back(*color);
    } else if (rest.starts_with(kClose)) {
      // A closing tag with nothing open is dropped from the text.
      if (!colors.empty()) colors.pop_back();
      rest.remove_prefix(kClose.size());
    } else {
      if (rest[0] != kTagBreaker && rest[0] != U'\r') {
        letters.push_back({rest[0], colors.empty() ? std::nullopt : std::optional(colors.back())});
      }
      rest.remove_prefix(1);
    }
  }
  return letters;
}

std::string PlainText(std::string_view markup) {
  std::u32string codes;
  for (const MarkedLetter& letter : ParseMarkup(markup)) codes += letter.code;
  return EncodeUtf8(codes);
}

std::string EscapeMarkup(std::string_view text) {
  std::u32string codes;
  for (const char32_t code : DecodeUtf8(text)) {
    codes += code == U'\n' ? U' ' : code;
    if (code == U'<') codes += kTagBreaker;
  }
  return EncodeUtf8(codes);
}

}  // namespace zd
