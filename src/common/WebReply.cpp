/*
 * Cuts the server's text replies into records and fields. SplitAt does the cutting; Slots returns
 * a fixed number of records, padded or trimmed, whereas Records keeps just the finished ones and
 * evens out their fields through FieldsOf.
 */
#include "common/WebReply.h"

#include "protocol/Unicode.h"

namespace zd {
namespace {

constexpr int kLeadCharacters = 2;

std::vector<std::string> FieldsOf(const std::string& record, RecordLayout layout) {
  if (layout.fields == 1) return {record};
  std::vector<std::string> fields = SplitAt(record, web::kFieldMark);
  for (std::size_t i = layout.fields; layout.keepsSurplus && i < fields.size(); ++i) {
    // The marks between surplus pieces are not put back: with three fields, the pieces a, b, c, d
    // become a, b, cd.
    fields[layout.fields - 1] += fields[i];
  }
  fields.resize(layout.fields);
  return fields;
}

}  // namespace

std::string_view WebReply::AfterLead() const { return DropCodePoints(text_, kLeadCharacters); }

std::vector<std::string> WebReply::Slots(std::size_t count) const {
  std::vector<std::string> slots = SplitAt(AfterLead(), web::kRecordMark);
  slots.resize(count);
  return slots;
}

std::vector<std::vector<std::string>> WebReply::Records(RecordLayout layout) const {
  std::vector<std::string> ended = SplitAt(layout.hasLead ? AfterLead() : text_, web::kRecordMark);
  // The last piece is text that no mark ended. SplitAt returns at least one piece, so an empty
  // reply simply leaves no records.
  ended.pop_back();
  std::vector<std::vector<std::string>> records;
  for (const std::string& record : ended) records.push_back(FieldsOf(record, layout));
  return records;
}

std::vector<std::string> SplitAt(std::string_view text, std::string_view mark) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(mark)) != std::string_view::npos; text.remove_prefix(end + mark.size())) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace zd
