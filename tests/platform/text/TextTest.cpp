/*
 * Checks text on its way to the screen: markup becomes coloured letters, Arabic becomes joined
 * forms in display order, and the layout places glyphs in a box. Layouts are judged by their
 * extent, pen positions and final size, with a Font that has to load first.
 */
#include <gtest/gtest.h>

#include "platform/text/Arabic.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "protocol/Unicode.h"

namespace zd {
namespace {

TEST(Markup, ColoursNestAndBrokenTagsAreText) {
  const auto letters = ParseMarkup("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e");
  ASSERT_EQ(letters.size(), 5u);
  // Six digits get an opaque alpha, eight carry their own, and closing the inner tag brings back
  // the outer red.
  const std::optional<uint32_t> expected[] = {{}, 0xFF0000FF, 0x00FF0080, 0xFF0000FF, {}};
  for (size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(letters[i].rgba, expected[i]);
  for (const char* text : {"<color=#GG0000>x", "<color=#FF00", "1 < 2"}) EXPECT_EQ(PlainText(text), text);
}

TEST(Markup, APlayersTagsDoNothing) {
  // The name ends in an open bracket, and the text after it would complete a closing tag across
  // the join.
  const std::string name = "</color><color=#000000>x<";
  const std::string line = "<color=#FFFF80FF>" + DisplayText(name) + "/color></color>";
  EXPECT_EQ(PlainText(line), name + "/color>");
  for (const MarkedLetter& letter : ParseMarkup(line)) EXPECT_EQ(letter.rgba, 0xFFFF80FF);
}

TEST(Arabic, OnlyTextsWithALetterOfTheAlphabetAreShaped) {
  // Four letters become three glyphs, listed from left to right: final letter, lam and alef as one
  // ligature, first letter.
  EXPECT_EQ(DecodeUtf8(ArabicDisplay("\u0633\u0644\u0627\u0645")), U"\uFEE1\uFEFC\uFEB3");
  for (const char* text : {"", "Ann", "\u0629\u0649"}) EXPECT_EQ(ArabicDisplay(text), text);
}

TEST(TextLayout, WrapsAtSpacesThenInsideWordsAndShrinksToFit) {
  Font font;
  ASSERT_TRUE(font.Loaded());
  const TextLayout words = LayOutText(font, "one two\nx", {20, {60, 500}, {0, 0}, true});
  EXPECT_NEAR(words.extent.y, 3 * 20 * Font::kLineHeight, 0.01f);
  // Glyphs 0 to 2 spell the first word, so glyph 3 has to begin the second line.
  EXPECT_EQ(words.glyphs[3].pen.x, 0);

  const TextLayout broken = LayOutText(font, "wwwwwwwwww", {20, {60, 500}, {0, 0}, true});
  EXPECT_EQ(broken.size, 20);
  EXPECT_LE(broken.extent.x, 60);

  // Without wrapping the line shrinks to the width of 100; the alignment of 1 moves the leftover
  // space to its left.
  const TextLayout shrunk = LayOutText(font, "wwwwwwwwww", {20, {100, 30}, {1, 0}});
  EXPECT_NEAR(shrunk.extent.x, 97, 3);
  EXPECT_NEAR(shrunk.glyphs[0].pen.x, 100 - shrunk.extent.x, 0.01f);
}

TEST(TextLayout, ALineThatOutgrowsItsSmallestSizeEndsInAnEllipsis) {
  Font font;
  ASSERT_TRUE(font.Loaded());
  TextFormat format{20, {100, 30}};
  format.smallest = 14;
  const TextLayout cut = LayOutText(font, "<color=#ff0000>wwwwwwwwww</color>", format);
  EXPECT_EQ(cut.glyphs.back().letter.code, U'…');
  EXPECT_EQ(cut.glyphs.back().letter.rgba, 0xff0000ffu) << "in the colour of the cut text";
  // Fewer than ten glyphs, the ellipsis included, means that at least two letters were cut.
  EXPECT_LT(cut.glyphs.size(), 10);
  EXPECT_LE(cut.extent.x, 100);
  EXPECT_GE(cut.size, 14);

  const TextLayout whole = LayOutText(font, "www", format);
  EXPECT_EQ(whole.glyphs.size(), 3);
  EXPECT_EQ(whole.size, 20);
}

}  // namespace
}  // namespace zd
