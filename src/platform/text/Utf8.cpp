/*
 * Converts between UTF-8 and code points, and makes capitals small on top of that. DecodeUtf8
 * takes the sequence length from the lead byte's top bits and lets DecodeSequence check the rest.
 * EncodeUtf8 picks its lengths by the same kLowest table. ToLowerCase decodes, maps each code
 * through Small and encodes again, so malformed bytes come out as U+FFFD.
 */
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
  // The shifted mask leaves the lead byte's payload: for E2 82 AC, length 3 gives 0xE2 & 0x0F = 2,
  // and the loop makes that 0x82, then 0x20AC.
  char32_t code = static_cast<unsigned char>(text[0]) & (0x7F >> length);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kLowest[length] || code > 0x10FFFF || surrogate) return std::nullopt;
  return code;
}

/// A block of capitals whose small letters lie a fixed distance on.
struct Capitals {
  char32_t first, last;
  int toSmall;
};
// 0xD7 and 0x3A2 lie between ranges because they are not capitals. A negative distance means that
// the small letter has the lower code: 0x178 goes to 0xFF.
constexpr Capitals kCapitals[] = {
    {'A', 'Z', 32},       {0xC0, 0xD6, 32},     {0xD8, 0xDE, 32},       {0x386, 0x386, 38},   {0x388, 0x38A, 37},
    {0x38C, 0x38C, 64},   {0x38E, 0x38F, 63},   {0x391, 0x3A1, 32},     {0x3A3, 0x3AB, 32},   {0x400, 0x40F, 80},
    {0x410, 0x42F, 32},   {0x531, 0x556, 48},   {0x10A0, 0x10C5, 7264}, {0x1F08, 0x1F0F, -8}, {0x1F18, 0x1F1D, -8},
    {0x1F28, 0x1F2F, -8}, {0x1F38, 0x1F3F, -8}, {0x1F48, 0x1F4D, -8},   {0x1F68, 0x1F6F, -8}, {0x2160, 0x216F, 16},
    {0x24B6, 0x24CF, 26}, {0xFF21, 0xFF3A, 32}, {0x178, 0x178, -121}};

/// A run in which each capital is followed by its small letter: the capitals are `first`, `first` + 2, ...
struct Pairs {
  char32_t first, last;
};
constexpr Pairs kPairs[] = {{0x100, 0x12E}, {0x132, 0x136}, {0x139, 0x147},   {0x14A, 0x176},  {0x179, 0x17D},
                            {0x182, 0x184}, {0x1A0, 0x1A4}, {0x1B3, 0x1B5},   {0x1CD, 0x1DB},  {0x1DE, 0x1EE},
                            {0x1F8, 0x21E}, {0x222, 0x232}, {0x3D8, 0x3EE},   {0x460, 0x480},  {0x48A, 0x4BE},
                            {0x4C1, 0x4CD}, {0x4D0, 0x52E}, {0x1E00, 0x1E94}, {0x1EA0, 0x1EFE}};

char32_t Small(char32_t code) {
  for (const Capitals& range : kCapitals) {
    if (code >= range.first && code <= range.last) return static_cast<char32_t>(static_cast<int>(code) + range.toSmall);
  }
  for (const Pairs& run : kPairs) {
    // The parity counts from `first`, as some runs start at an odd code: 0x139 becomes 0x13A, and
    // 0x13A stays.
    if (code >= run.first && code <= run.last && (code - run.first) % 2 == 0) return code + 1;
  }
  return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = std::countl_one(lead);
    const auto sequence = DecodeSequence(text, length);
    codes += length == 0 ? lead : sequence.value_or(kReplacement);
    // After a bad sequence one byte is skipped, so E2 41 gives U+FFFD and then 'A'. ASCII also
    // moves on by one, as DecodeSequence rejects length 0.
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
    // The cast keeps the low byte: for 0x20AC, 0xFF00 >> 3 ends in E0 and 0x20AC >> 12 adds 2,
    // making E2.
    text += static_cast<char>(0xFF00 >> length | code >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
  }
  return text;
}

std::string ToLowerCase(std::string_view text) {
  std::u32string codes = DecodeUtf8(text);
  for (char32_t& code : codes) code = Small(code);
  return EncodeUtf8(codes);
}

}  // namespace zd
