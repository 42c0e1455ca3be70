#include "server/web/Replies.h"

#include <fmt/format.h>

#include <algorithm>

namespace zd::web {
namespace {

/// Removes the first character of the text and returns it.
std::string_view TakeCharacter(std::string_view& text) {
  std::size_t length = 1;
  while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
  const std::string_view character = text.substr(0, length);
  text.remove_prefix(length);
  return character;
}

bool IsControl(std::string_view character) {
  return character < " " || character == "\x7f" || (character >= "\u0080" && character <= "\u009f");
}

/// The code point of one valid UTF-8 character.
char32_t CodePoint(std::string_view character) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
  if (character.size() == 1) return byte(0);
  char32_t point = byte(0) & (0x7f >> character.size());
  for (std::size_t i = 1; i < character.size(); ++i) point = point << 6 | (byte(i) & 0x3f);
  return point;
}

/// Characters that draw as nothing, or that reorder the text around them: a name holding one can pass for another.
bool IsInvisible(char32_t point) {
  constexpr std::array<std::pair<char32_t, char32_t>, 14> kRanges{{
      {0x00ad, 0x00ad},    // soft hyphen
      {0x034f, 0x034f},    // combining grapheme joiner
      {0x061c, 0x061c},    // Arabic letter mark
      {0x115f, 0x1160},    // Hangul fillers
      {0x17b4, 0x17b5},    // Khmer inherent vowels
      {0x180b, 0x180f},    // Mongolian variation selectors and vowel separator
      {0x200b, 0x200f},    // zero-width space, non-joiner and joiner, direction marks
      {0x202a, 0x202e},    // direction embeddings and overrides
      {0x2060, 0x206f},    // word joiner, invisible operators, direction isolates
      {0x3164, 0x3164},    // Hangul filler
      {0xfe00, 0xfe0f},    // variation selectors
      {0xfeff, 0xfeff},    // zero-width no-break space
      {0xffa0, 0xffa0},    // halfwidth Hangul filler
      {0xe0000, 0xe0fff},  // tags and supplementary variation selectors
  }};
  return std::ranges::any_of(kRanges, [&](const auto& range) { return point >= range.first && point <= range.second; });
}

bool IsBlank(char32_t point) {
  return point == ' ' || point == 0xa0 || (point >= 0x2000 && point <= 0x200a) || point == 0x202f || point == 0x205f ||
         point == 0x3000 || point == 0x1680;
}

/// Whether the name shows as itself and nothing else: no blanks at either end, nothing unseen within.
bool LooksAsItIs(std::string_view name) {
  if (name.empty()) return false;
  char32_t point = 0;
  for (std::string_view rest = name; !rest.empty();) {
    const bool first = rest.size() == name.size();
    point = CodePoint(TakeCharacter(rest));
    if (IsInvisible(point) || (first && IsBlank(point))) return false;
  }
  return !IsBlank(point);
}

}  // namespace

std::string Fields(std::initializer_list<std::string_view> fields) {
  return fmt::to_string(fmt::join(fields, kFieldMark));
}

std::string List(const std::vector<std::string>& records, std::string_view lead) {
  std::string list(lead);
  for (const std::string& record : records) list.append(record).append(kRecordMark);
  return list;
}

bool IsPlainText(std::string_view text) { return MakePlain(text, text.size()) == text; }

std::string MakePlain(std::string_view text, std::size_t mostCharacters) {
  std::string plain;
  for (; mostCharacters > 0 && !text.empty(); --mostCharacters) {
    const std::string_view character = TakeCharacter(text);
    // A colon is what the chat window shows for a field mark.
    plain += character == kFieldMark ? ":" : character == kRecordMark || IsControl(character) ? " " : character;
  }
  return plain;
}

bool IsUsableName(std::string_view name) {
  constexpr std::array kStatusWords{kNobody, kError, kFull, kNo, kSuccess, kNoSign, kIAmMaster, kDoubltic};
  const std::string betweenMarks = fmt::format("{0}{1}{0}", kRecordMark, name);
  return MakePlain(name, kLongestName) == name && LooksAsItIs(name) &&
         name.find(kEmptySlot) == std::string_view::npos && std::ranges::count(kStatusWords, betweenMarks) == 0;
}

}  // namespace zd::web
