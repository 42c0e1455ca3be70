/*
 * Builds the marked-up text of replies and decides which texts may stand in them. MakePlain does
 * the replacing, and the two checks compare a text with its result, so what counts as plain is
 * defined in one place.
 */
#include "server/web/Replies.h"

#include <fmt/format.h>

#include <algorithm>

#include "protocol/Unicode.h"

namespace zd::web {
namespace {

// The field mark and the record mark, as code points.
constexpr char32_t kField = U'\u2722';
constexpr char32_t kRecord = U'\u2742';

bool IsControl(char32_t point) { return point < U' ' || (point >= 0x7f && point <= 0x9f); }

}  // namespace

std::string Fields(std::initializer_list<std::string_view> fields) {
  return fmt::to_string(fmt::join(fields, kFieldMark));
}

std::string List(const std::vector<std::string>& records, std::string_view lead) {
  std::string list(lead);
  // The mark follows the last record too, and an empty list is just the lead.
  for (const std::string& record : records) list.append(record).append(kRecordMark);
  return list;
}

// A text has at least as many bytes as characters, so this limit cuts nothing.
bool IsPlainText(std::string_view text) { return MakePlain(text, text.size()) == text; }

std::string MakePlain(std::string_view text, std::size_t mostCharacters) {
  std::u32string plain = DecodeUtf8(text).substr(0, mostCharacters);
  for (char32_t& point : plain) {
    // A colon is what the chat window shows for a field mark.
    point = point == kField ? U':' : point == kRecord || IsControl(point) ? U' ' : point;
  }
  return EncodeUtf8(plain);
}

bool IsUsableName(std::string_view name) {
  constexpr std::array kStatusWords{kNobody, kError, kFull, kNo, kSuccess, kNoSign, kIAmMaster, kDoubltic};
  const std::string betweenMarks = fmt::format("{0}{1}{0}", kRecordMark, name);
  // An overlong name is cut by MakePlain and so no longer equals itself.
  return MakePlain(name, kLongestName) == name && ShowsAsWritten(name) &&
         name.find(kEmptySlot) == std::string_view::npos && std::ranges::count(kStatusWords, betweenMarks) == 0;
}

}  // namespace zd::web
