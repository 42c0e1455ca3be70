/*
 * Percent-encodes and decodes text, and reads numbers out of text. ParseInt and ParseFloat first
 * trim with BareNumber, then ParseWhole refuses whatever has characters left over; PercentDecode
 * uses the same ParseWhole for its hex digits.
 */
#include "protocol/WebProtocol.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "protocol/Bytes.h"

namespace zd::web {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

template <class T, class... Base>
std::optional<T> ParseWhole(std::string_view text, Base... base) {
  T value{};
  const char* end = text.data() + text.size();
  // "12" passes, "12x" stops before the end, and a value too large for T sets the error.
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::string_view BareNumber(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  // In a blank text both searches return npos: min() keeps the first cut in range, and npos + 1
  // wraps to 0, leaving an empty text.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
  // from_chars takes a minus but no plus. "+5" becomes "5", while "+-5" keeps its plus and so
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    const auto byte = ParseWhole<unsigned char>(text.substr(i + 1, 2), 16);
    // The length test refuses "%4", whose single digit would parse by itself.
    if (!byte || i + 2 >= text.size()) return std::nullopt;
    decoded += static_cast<char>(*byte);
    i += 2;
  }
  return decoded;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(BareNumber(text)); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseWhole<float>(BareNumber(text));
  // A NaN, which from_chars can read, fails this comparison too.
  return value && std::abs(*value) <= wire::kLargestNumber ? value : std::nullopt;
}

}  // namespace zd::web
