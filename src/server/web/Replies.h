#pragma once

#include <vector>

#include "protocol/WebProtocol.h"

namespace zd::web {

/// The two characters that clients skip at the start of most lists.
inline constexpr std::string_view kLead = "  ";

/// One record's text, without its end mark.
std::string Fields(std::initializer_list<std::string_view> fields);
std::string List(const std::vector<std::string>& records, std::string_view lead = kLead);

/// Whether a value can stand in a reply as it is: it holds no mark and no control character.
bool IsPlainText(std::string_view text);
/// The first characters of a valid UTF-8 text, with marks and control characters replaced.
std::string MakePlain(std::string_view text, std::size_t mostCharacters);
/// Whether every reply would still read as meant with this name in it.
bool IsUsableName(std::string_view name);

}  // namespace zd::web
