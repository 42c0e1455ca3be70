#include "server/web/Replies.h"

#include <fmt/format.h>

#include <algorithm>

namespace zd::web {
namespace {

constexpr std::size_t kLongestName = 32;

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
  return name.find_first_not_of(' ') != std::string_view::npos && MakePlain(name, kLongestName) == name &&
         name.find(kEmptySlot) == std::string_view::npos && std::ranges::count(kStatusWords, betweenMarks) == 0;
}

}  // namespace zd::web
