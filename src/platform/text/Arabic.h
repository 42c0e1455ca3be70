#pragma once

#include <string>
#include <string_view>

namespace zd {

/// Whether the text holds one of the 28 letters of the Arabic alphabet or the hamza. Other Arabic characters do not
/// count.
bool HasArabicLetter(std::string_view text);

/// One line of plain text in its display form: letters joined, and in the order they are drawn from left to right.
/// Shape a text once, and never markup.
std::string ShapeArabic(std::string_view text);

/// The Arabic display rule: the shaped form of a text that has an Arabic letter, otherwise the text itself.
std::string ArabicDisplay(std::string_view text);

/// A player's name or message ready for a label: under the Arabic display rule, and with any tags in it disarmed.
std::string DisplayText(std::string_view text);

}  // namespace zd
