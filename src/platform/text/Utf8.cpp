#include "platform/text/Utf8.h"

#include <bit>
#include <optional>

namespace zd {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// By the length of the sequence: anything lower is an overlong form.
constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};

std::optional<char32_t> DecodeSequence(std::string_view text, size_t length) {
  if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
  char32_t code = static_cast<unsigned char>(text[0]) & (0x7F >> length);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kLowest[length] || code > 0x10FFFF || surrogate) return std::nullopt;
  return code;
}

struct Capitals {
  char32_t first, last, toSmall;
};
constexpr Capitals kCapitals[] = {{'A', 'Z', 32},     {0xC0, 0xD6, 32},   {0xD8, 0xDE, 32},  {0x391, 0x3A1, 32},
                                  {0x3A3, 0x3AB, 32}, {0x400, 0x40F, 80}, {0x410, 0x42F, 32}};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = std::countl_one(lead);
    const auto sequence = DecodeSequence(text, length);
    codes += length == 0 ? lead : sequence.value_or(kReplacement);
    text.remove_prefix(sequence ? length : 1);
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t code : codePoints) {
    if (code < kLowest[2]) {
      text += static_cast<char>(code);
      continue;
    }
    const int length = code < kLowest[3] ? 2 : code < kLowest[4] ? 3 : 4;
    text += static_cast<char>(0xFF00 >> length | code >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
  }
  return text;
}

std::string ToLowerCase(std::string_view text) {
  std::u32string codes = DecodeUtf8(text);
  for (char32_t& code : codes) {
    for (const Capitals& range : kCapitals) {
      if (code < range.first || code > range.last) continue;
      code += range.toSmall;
      break;
    }
  }
  return EncodeUtf8(codes);
}

}  // namespace zd
