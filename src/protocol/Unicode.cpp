/*
 * Decodes, encodes and compares text by code point through ICU. ForEachCodePoint is the decoding
 * loop: IsUtf8 looks only for its negative values, while DecodeUtf8 turns them into U+FFFD.
 * ShowsAsWritten and Skeleton both work on decoded code points and share IsUnseen, the first
 * refusing such characters and the second dropping them. Skeleton then encodes what is left and
 * hands it to one spoof checker, opened on first use.
 */
#include "protocol/Unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <memory>

namespace zd {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;
constexpr UChar32 kZeroWidthJoiner = 0x200D;
constexpr UChar32 kEmojiPresentation = 0xFE0F;  // Variation selector 16.
/// A symbol that fonts draw as a space. No property of Unicode says so, so it is named here.
constexpr UChar32 kBrailleBlank = 0x2800;

/// Calls `each` with every code point of the text, or a negative number for each maximal ill-formed part.
template <typename Each>
void ForEachCodePoint(std::string_view text, Each each) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t at = 0; at < length;) {
    UChar32 point = 0;
    // The macro moves `at` itself, by at least one byte even on ill-formed input, so the loop
    // ends. The bytes E2 82 41 give one negative number for the cut-off E2 82, then 0x41.
    U8_NEXT(bytes, at, length, point);
    each(point);
  }
}

bool IsBlank(UChar32 point) { return u_isUWhiteSpace(point) || point == kBrailleBlank; }

/// Draws as nothing on its own, or reorders the text around it.
bool IsUnseen(UChar32 point) {
  // The tests overlap on purpose of coverage: a tab is caught as a control character, and
  // variation selector 16, a mark by category, as default ignorable.
  const auto category = u_charType(point);
  return u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         u_hasBinaryProperty(point, UCHAR_BIDI_CONTROL) || category == U_FORMAT_CHAR || category == U_CONTROL_CHAR;
}

// This property also holds for the digits, # and *, so a selector after a plain "1" passes
// ShowsAsWritten.
bool IsEmoji(UChar32 point) { return u_hasBinaryProperty(point, UCHAR_EMOJI); }

struct CloseSpoofChecker {
  void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};
using SpoofChecker = std::unique_ptr<USpoofChecker, CloseSpoofChecker>;

/// Made once: it is immutable, and ICU lets several threads ask one checker for skeletons.
const USpoofChecker* Checker() {
  static const SpoofChecker checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    return SpoofChecker(uspoof_open(&status));
  }();
  return checker.get();
}

}  // namespace

bool IsUtf8(std::string_view text) {
  bool wellFormed = true;
  // An empty text never reaches the lambda and counts as well-formed.
  ForEachCodePoint(text, [&](UChar32 point) { wellFormed &= point >= 0; });
  return wellFormed;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string points;
  // A U+FFFD that was already in the text looks the same in the result, so ask IsUtf8 when the
  // difference matters.
  ForEachCodePoint(text, [&](UChar32 point) { points += static_cast<char32_t>(point < 0 ? kReplacement : point); });
  return points;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t code : codePoints) {
    std::uint8_t bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    UBool failed = false;
    U8_APPEND(bytes, length, U8_MAX_LENGTH, static_cast<UChar32>(code), failed);
    // A surrogate or a value past U+10FFFF cannot be encoded, so the bytes of U+FFFD (EF BF BD)
    // take its place.
    if (failed) {
      length = 0;
      U8_APPEND_UNSAFE(bytes, length, kReplacement);
    }
    text.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
  }
  return text;
}

std::string_view DropCodePoints(std::string_view text, std::size_t count) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t at = 0;
  // Stops at the end of the text, so a count that is too large gives an empty view. Dropping 2
  // from C3 A9 31 78 moves `at` to 2, then 3, and leaves "x". The result points into the caller's
  // text and lives no longer than it.
  for (; count > 0 && at < length; --count) U8_FWD_1(bytes, at, length);
  return text.substr(static_cast<std::size_t>(at));
}

std::string ToLowerCase(std::string_view text) {
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), std::ssize(text)));
  std::string lower;
  unicode.toLower(icu::Locale::getRoot()).toUTF8String(lower);
  return lower;
}

bool ShowsAsWritten(std::string_view text) {
  const std::u32string points = DecodeUtf8(text);
  // The test for empty must come first, as front() and back() need an element.
  if (points.empty() || IsBlank(points.front()) || IsBlank(points.back())) return false;
  bool afterEmoji = false;  // The last code point was an emoji, or the selector that presents one.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto point = static_cast<UChar32>(points[i]);
    // The selector must directly follow an emoji; a second selector in a row is refused.
    const bool presents = point == kEmojiPresentation && i > 0 && IsEmoji(static_cast<UChar32>(points[i - 1]));
    // For U+2764 U+FE0F U+200D U+1F525, the selector keeps afterEmoji true and an emoji follows,
    // so the joiner passes. At the end of the text it would not.
    const bool joins = point == kZeroWidthJoiner && afterEmoji && i + 1 < points.size() &&
                       IsEmoji(static_cast<UChar32>(points[i + 1]));
    if (IsUnseen(point) && !presents && !joins) return false;
    afterEmoji = IsEmoji(point) || presents;
  }
  return true;
}

std::string Skeleton(std::string_view text) {
  std::u32string seen;
  for (const char32_t point : DecodeUtf8(text)) {
    // Emoji selectors and joiners go too, so a heart with the selector and one without it match.
    if (IsUnseen(static_cast<UChar32>(point))) continue;
    seen += point == kBrailleBlank ? U' ' : point;
  }
  const std::string visible = EncodeUtf8(seen);
  UErrorCode status = U_ZERO_ERROR;
  const auto length = static_cast<std::int32_t>(visible.size());
  // A first guess at the room needed: 3 bytes get 28. If it is too small, ICU returns the length
  // it needs, and the second call uses that.
  std::string skeleton(visible.size() * 4 + 16, '\0');
  std::int32_t written =
      uspoof_getSkeletonUTF8(Checker(), 0, visible.data(), length, skeleton.data(), std::ssize(skeleton), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    skeleton.resize(static_cast<std::size_t>(written));
    // ICU calls do nothing while the status holds a failure, so it must be cleared before the
    // retry.
    status = U_ZERO_ERROR;
    written =
        uspoof_getSkeletonUTF8(Checker(), 0, visible.data(), length, skeleton.data(), std::ssize(skeleton), &status);
  }
  // Without a skeleton, the visible text still lets equal names match.
  if (U_FAILURE(status)) return visible;
  skeleton.resize(static_cast<std::size_t>(written));
  return skeleton;
}

}  // namespace zd
