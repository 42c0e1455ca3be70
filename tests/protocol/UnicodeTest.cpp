/*
 * Checks UTF-8 decoding, encoding, trimming by code point and lower-casing against literal
 * strings.
 */
#include <gtest/gtest.h>

#include "protocol/Unicode.h"

namespace zd {
namespace {

TEST(Unicode, KeepsGoodTextAndReplacesEachBadPartOnce) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aЖ❂😀")), "aЖ❂😀");
  // C0 can't begin any sequence, so it and the stray BC are two bad parts.
  EXPECT_EQ(DecodeUtf8("\xC0\xBC"), U"\uFFFD\uFFFD");
  // E2 9D begins a good three-byte sequence that is cut short, so both bytes become one mark. The
  // literal is split because "b" would otherwise be read as a further hex digit.
  EXPECT_EQ(DecodeUtf8("a\xE2\x9D"
                       "b"),
            U"a\uFFFDb");
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "a surrogate is no character";
  EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t{0x110000})), "\uFFFD");
  EXPECT_EQ(DropCodePoints("❂😀ab", 2), "ab");
  EXPECT_EQ(DropCodePoints("a", 2), "");
}

TEST(Unicode, SmallLettersInEveryScript) {
  const std::pair<const char*, const char*> kLines[] = {
      {"HELLO World ÀÉÎ ŁÓDŹ Ÿ", "hello world àéî łódź ÿ"},
      {"ΚΑΛΗΜΕΡΑ ΟΔΟΣ Ά", "καλημερα οδο\u03c2 ά"},  // a sigma that ends a word takes its final form
      {"ПРИВЕТ ЁЖ ҐӘ", "привет ёж ґә"},
      {"ԲԱՐԵՎ", "բարեվ"},
      {"ႠႡ ᲒᲐᲛᲐᲠᲯᲝᲑᲐ", "ⴀⴁ გამარჯობა"},  // both kinds of Georgian capital
      {"𐐀𐐁𐐂 𐐔𐐇𐐝𐐀𐐡𐐇𐐓", "𐐨𐐩𐐪 𐐼𐐯𐑅𐐨𐑉𐐯𐐻"},
      {"ＡＢ Ⅻ Ⓐ 123 سلام 张伟 ❤️", "ａｂ ⅻ ⓐ 123 سلام 张伟 ❤️"},
  };
  for (const auto& [line, lower] : kLines) EXPECT_EQ(ToLowerCase(line), lower) << line;
}

}  // namespace
}  // namespace zd
