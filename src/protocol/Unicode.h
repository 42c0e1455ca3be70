#pragma once

#include <string>
#include <string_view>

/// The Unicode rules that the game and its servers share: reading UTF-8, case, and whether a name shows as itself.
/// The one place that speaks to ICU.
namespace zd {

/// Whether the text is well-formed UTF-8: no overlong form, surrogate, or code point past U+10FFFF.
bool IsUtf8(std::string_view text);

/// The code points of a text. Each maximal ill-formed part becomes one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view codePoints);

/// The text less its first `count` code points (an ill-formed part counting as one).
std::string_view DropCodePoints(std::string_view text, std::size_t count);

/// The text in small letters, in every script, by the rules of no particular language (a word-final sigma included).
std::string ToLowerCase(std::string_view text);

/// Whether the text draws as what it is: no white space at either end, and no character that draws as nothing or
/// reorders the text around it, except the presentation selector after an emoji and the joiner between two emoji.
bool ShowsAsWritten(std::string_view text);

/// What the text looks like: two texts that a reader could take for each other have the same skeleton. Invisible
/// characters count for nothing in it.
std::string Skeleton(std::string_view text);

}  // namespace zd
