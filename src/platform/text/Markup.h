#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

/// One shown character of a text with colour tags.
struct MarkedLetter {
  char32_t code = 0;
  std::optional<uint32_t> rgba;  ///< 0xRRGGBBAA; empty outside any tag.
};

/// Reads `<color=#RRGGBB>` or `<color=#RRGGBBAA>` ... `</color>`, which may nest. Anything else is plain text.
std::vector<MarkedLetter> ParseMarkup(std::string_view markup);

/// What a reader sees of the markup.
std::string PlainText(std::string_view markup);

/// Markup that shows `text` as it stands, on one line, whatever is put before or after it.
std::string EscapeMarkup(std::string_view text);

}  // namespace zd
