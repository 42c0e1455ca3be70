/*
 * Checks how a web reply is cut at ❂ into slots or records, and records at ✢ into fields.
 */
#include <gtest/gtest.h>

#include "common/WebReply.h"

namespace zd {
namespace {

using Texts = std::vector<std::string>;
using Records = std::vector<Texts>;

TEST(WebReply, SlotsSkipTwoCharactersKeepAnUnendedRecordAndDropTheSurplus) {
  // Characters are skipped, not bytes: "é❂" goes as a whole, though it takes more than two bytes
  // in UTF-8.
  const std::pair<const char*, Texts> cases[] = {
      {"", {"", ""}}, {"x", {"", ""}}, {"xy", {"", ""}}, {"é❂A❂B", {"A", "B"}}, {"  A✢1❂B❂C❂", {"A✢1", "B"}}};
  for (const auto& [text, slots] : cases) EXPECT_EQ(WebReply(text).Slots(2), slots) << text;
}

TEST(WebReply, EachListCutsItsRecordsItsOwnWay) {
  // Party records are padded or cut to four fields and skip no leading characters; a friend's
  // fourth field joins his third; requests stay whole.
  EXPECT_EQ(WebReply("a✢b✢c✢d✢e❂f❂unended").Records(kPartyRecords), (Records{{"a", "b", "c", "d"}, {"f", "", "", ""}}));
  EXPECT_EQ(WebReply("  a✢b✢c✢d❂").Records(kFriendRecords), (Records{{"a", "b", "cd"}}));
  EXPECT_EQ(WebReply("  A✢x❂").Records(kRequestRecords), (Records{{"A✢x"}}));
  EXPECT_EQ(WebReply("").Records(kFriendRecords), Records{});
}

}  // namespace
}  // namespace zd
