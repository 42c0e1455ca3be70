/*
 * Encodes requests at the edges of their ranges, reads them back, and checks which bytes pass as
 * text.
 */
#include <gtest/gtest.h>

#include "protocol/Messages.h"

namespace zd::wire {
namespace {

TEST(Wire, TextMustBeWellFormedUtf8) {
  // The last one is U+10FFFF, the highest code point; F4 90 80 80 below is the first value past
  // it.
  for (const char* text : {"", "plain", "سلام", "❂", "\xF4\x8F\xBF\xBF"}) EXPECT_TRUE(IsValidText(text)) << text;
  for (const char* text : {"\x80", "\xC0\xAF", "\xE2\x9D", "\xE2\x9Dx", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_FALSE(IsValidText(text)) << testing::PrintToString(text);
  }
}

TEST(Wire, ExtremeNumbersSurviveAndEveryTruncationIsRefused) {
  const Bytes packet = *EncodeRequest(Snapshot{INT32_MIN, INT32_MAX, UINT32_MAX, {1, 2, 3}});
  const auto read = std::get<Snapshot>(DecodeRequests(packet).value().at(0));
  EXPECT_EQ(Snapshot::Fields(read), std::tuple(INT32_MIN, INT32_MAX, UINT32_MAX, Bytes{1, 2, 3}));
  // Every proper prefix is tried, from no bytes at all to one byte short of the whole.
  for (std::size_t size = 0; size < packet.size(); ++size) EXPECT_FALSE(DecodeRequests(ByteView(packet).first(size)));
}

TEST(Wire, ValuesThatTheRelayWouldRefuseAreNotWritten) {
  EXPECT_FALSE(EncodeRequest(SetProfile{std::string(kMaxTextBytes + 1, 'a')}));
  EXPECT_FALSE(EncodeRequest(Spawn{.position = {0, INFINITY, 0}}));
  EXPECT_FALSE(EncodeRequest(Spawn{.position = {0, 2 * kLargestNumber, 0}}));
  // The limit itself is allowed with either sign, and must come back bit for bit equal, so the
  // bound is inclusive.
  const std::array<float, 3> farthest{-kLargestNumber, kLargestNumber, 0};
  const Bytes packet = *EncodeRequest(Spawn{.position = farthest});
  EXPECT_EQ(std::get<Spawn>(DecodeRequests(packet).value().at(0)).position, farthest);
  // One byte over the limit is enough for the encoder to return nothing.
  EXPECT_FALSE(EncodeRequest(Invoke{.arguments = Bytes(kMaxBlobBytes + 1)}));
}

}  // namespace
}  // namespace zd::wire
