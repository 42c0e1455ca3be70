/*
 * Maps a request target to the expansion's address, the expansion file or the reply of a script
 * registered by path. For a script it reads and checks the declared parameters, looks up the
 * caller's account, notes when he was heard from and only then runs the handler, which can
 * therefore rely on the kinds it declared. An exception thrown by a script is logged and becomes a
 * 500 response.
 */
#include "server/web/Site.h"

#include <fmt/format.h>

#include <algorithm>

#include "protocol/Bytes.h"
#include "protocol/Unicode.h"

namespace zd::web {
namespace {

constexpr std::string_view kExpansionPath = "/game/expansion.obb";

Response BadRequest() { return {400, "Bad request"}; }
Response NotFound() { return {404, "Not found"}; }

/// Removes the text up to the next separator, and that too, and returns the former.
std::string_view TakeUntil(std::string_view& text, char separator) {
  // Without a separator the whole text is taken, and the min keeps the removal within bounds.
  // "a=1&b=2" gives "a=1" and leaves "b=2".
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

/// "/game/23.php" or "/game/23_Galaxy.php", for any version.
bool AsksForExpansionAddress(std::string_view path) {
  constexpr std::string_view kFolder = "/game/";
  if (!path.starts_with(kFolder)) return false;
  // For "/game/23.php" this is 8, and ".php" remains. A result of 6 means there is no digit, and
  // npos means that nothing follows the digits.
  const std::size_t end = path.find_first_not_of("0123456789", kFolder.size());
  if (end == kFolder.size() || end == std::string_view::npos) return false;
  return path.substr(end) == ".php" || path.substr(end) == "_Galaxy.php";
}

bool Fits(Parameter::Kind kind, std::string_view value) {
  switch (kind) {
    case Parameter::kAnyText: return true;
    // Text that is no number becomes -1 and fails with the negatives. Visit::Number dereferences
    // its result on the strength of this check.
    case Parameter::kNumber: return ParseInt(value).value_or(-1) >= 0;
    case Parameter::kGender: return value == "Male" || value == "Female";
    case Parameter::kNewName: return IsUsableName(value);
    // Covers kPlainText and both kinds that name the caller.
    default: return !value.empty() && IsPlainText(value) && wire::IsValidText(value);
  }
}

/// The parameter's value in the query, if it is there and sound.
std::optional<std::string> ReadArgument(std::string_view query, const Parameter& parameter) {
  while (!query.empty()) {
    std::string_view pair = TakeUntil(query, '&');
    // The first pair with the key decides: if its value is unsound, a later one is not tried.
    if (TakeUntil(pair, '=') != parameter.key) continue;
    // Decoding after the split keeps an encoded "&" or "=" inside the value.
    std::optional<std::string> value = PercentDecode(pair);
    if (!value || !IsUtf8(*value)) break;
    if (parameter.quoted) {
      // A lone quote is both front and back; the size test stops it before the subtraction below
      // would wrap.
      if (value->size() < 2 || value->front() != '"' || value->back() != '"') break;
      value = value->substr(1, value->size() - 2);
    }
    if (Fits(parameter.kind, *value)) return value;
    break;
  }
  return std::nullopt;
}

}  // namespace

Site::Site(Config config, const std::filesystem::path& databaseFile, Log log)
    : config(std::move(config)), database_(databaseFile), log_(std::move(log)) {
  FillSkeletons(database_);
  for (const auto& group : {AccountScripts(), ChatScripts(), FriendScripts(), PartyScripts()}) {
    for (const Script& script : group) scripts_.emplace(script.path, script);
  }
}

Response Site::Answer(std::string_view origin, std::string_view target, double now) {
  const std::string_view path = TakeUntil(target, '?');
  if (AsksForExpansionAddress(path)) return ExpansionAddress(origin);
  if (path == kExpansionPath) {
    // The overload with an error code reports a failed lookup as false instead of throwing, which
    // matters outside the try block.
    std::error_code error;
    return is_regular_file(config.expansionFile, error) ? Response{.file = config.expansionFile} : NotFound();
  }
  const auto script = scripts_.find(path);
  if (script == scripts_.end()) return NotFound();
  try {
    return RunScript(script->second, target, now);
  } catch (const std::exception& error) {
    log_(fmt::format("{} failed: {}", path, error.what()));
    return {500, "Server error"};
  }
}

Response Site::RunScript(const Script& script, std::string_view query, double now) {
  Visit visit{database_, config, lastHeard_, now};
  const Parameter* caller = nullptr;
  for (const Parameter& parameter : script.parameters) {
    std::optional<std::string> value = ReadArgument(query, parameter);
    // One bad argument refuses the request before any account is looked up or marked as heard
    // from.
    if (!value) return BadRequest();
    visit.arguments[parameter.key] = std::move(*value);
    if (parameter.kind == Parameter::kCallerName || parameter.kind == Parameter::kCallerId) caller = &parameter;
  }
  if (caller) {
    const std::optional<std::string> account = FindAccount(*caller, visit[caller->key]);
    if (!account) return {.text = std::string(script.toStranger)};
    visit.caller = *account;
    // Set before the script runs, so that StateOf already counts the caller as online in his own
    // reply.
    lastHeard_[*account] = now;
  }
  Response response;
  database_.Atomically([&] { response.text = script.run(visit); });
  return response;
}

Response Site::ExpansionAddress(std::string_view origin) const {
  if (!config.expansionAddress.empty()) return {.text = config.expansionAddress};
  // The origin becomes part of the reply, so it must hold no mark or control character.
  return IsPlainText(origin) ? Response{.text = fmt::format("{}{}", origin, kExpansionPath)} : BadRequest();
}

std::optional<std::string> Site::FindAccount(const Parameter& parameter, std::string_view value) {
  if (parameter.kind == Parameter::kCallerName) {
    return database_.Value("SELECT name FROM accounts WHERE name = ?1", {value});
  }
  return database_.Value("SELECT name FROM accounts WHERE friend_id = ?1", {value});
}

}  // namespace zd::web
