#pragma once

#include <string>
#include <string_view>

namespace zd {

/// The code points of a text. Each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view codePoints);

/// The text with its capitals made small: those of the Latin, Greek, Cyrillic, Armenian and Georgian scripts, and the
/// full-width, circled and Roman-numeral forms. A capital whose small form is two letters or none stays.
std::string ToLowerCase(std::string_view text);

}  // namespace zd
