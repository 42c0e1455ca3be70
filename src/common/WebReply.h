#pragma once

#include <vector>

#include "protocol/WebProtocol.h"

namespace zd {

/// How the records of a list reply are cut into fields.
struct RecordLayout {
  bool hasLead;        ///< The reply begins with two characters that carry nothing.
  std::size_t fields;  ///< Every record is given this many; missing ones are empty.
  bool keepsSurplus;   ///< Further fields are appended to the last one rather than dropped.
};

inline constexpr RecordLayout kFriendRecords{true, 3, true};   // name, where, state
inline constexpr RecordLayout kRequestRecords{true, 1, true};  // name
inline constexpr RecordLayout kPartyRecords{false, 4, false};  // name, outfit, last seen, where

/// What the game web server answered. The text of a failed request is never read: it counts as empty.
class WebReply {
 public:
  /// A failure: the transport's, or an error status.
  WebReply() = default;
  explicit WebReply(std::string text) : text_(std::move(text)), failed_(false) {}

  bool Failed() const { return failed_; }
  /// Whether the status word (`web::kError` and so on) stands anywhere in the text.
  bool Says(std::string_view statusWord) const { return text_.find(statusWord) != std::string::npos; }

  const std::string& Text() const { return text_; }
  /// The text less its first two characters.
  std::string_view AfterLead() const;

  /// Exactly `count` slots, one record to each, read after the lead. Text after the last record mark fills a slot
  /// too; records past the last slot are dropped.
  std::vector<std::string> Slots(std::size_t count) const;
  /// The records that are ended by a mark. In a record of one field the field mark is an ordinary character.
  std::vector<std::vector<std::string>> Records(RecordLayout layout) const;

 private:
  std::string text_;
  bool failed_ = true;
};

/// The pieces of a text between its marks: always one more than there are marks.
std::vector<std::string> SplitAt(std::string_view text, std::string_view mark);

}  // namespace zd
