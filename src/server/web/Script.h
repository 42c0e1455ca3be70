#pragma once

#include <map>
#include <span>

#include "server/web/Config.h"
#include "server/web/Database.h"
#include "server/web/Replies.h"

namespace zd::web {

/// When each player was last heard from. It is not stored: after a restart everyone's next poll restores it.
using LastHeard = std::unordered_map<std::string, double>;

/// One run of a script, whose arguments have been checked against its parameters.
struct Visit {
  Database& database;
  const Config& config;
  const LastHeard& lastHeard;
  double now;          ///< Seconds.
  std::string caller;  ///< The name of the account that asks, if the script has a parameter for it.
  std::map<std::string_view, std::string> arguments;  ///< Decoded, and without their quotes.

  const std::string& operator[](std::string_view key) const { return arguments.at(key); }
  int Number(std::string_view key) const { return *ParseInt(arguments.at(key)); }

  /// "online" or "offline".
  std::string_view StateOf(const std::string& name) const {
    constexpr double kOnlineSeconds = 60;
    const auto heard = lastHeard.find(name);
    return heard != lastHeard.end() && now - heard->second <= kOnlineSeconds ? "online" : "offline";
  }
};

/// One key of a script's query.
struct Parameter {
  enum Kind {
    kAnyText,
    kPlainText,  ///< Not empty, and fit to stand in a reply.
    kNumber,     ///< An int that is not negative.
    kGender,
    kNewName,
    kCallerName,  ///< Names the account that asks.
    kCallerId,    ///< The same, by its id on the friends service.
  };
  static constexpr bool kQuoted = true;

  std::string_view key;
  Kind kind = kAnyText;
  bool quoted = false;
};

/// One path of the web server.
struct Script {
  std::string_view path;
  std::vector<Parameter> parameters;
  std::string (*run)(const Visit&);
  std::string_view toStranger = kError;  ///< The reply when the caller has no account.
};

std::vector<Script> AccountScripts();
/// Gives each account without a skeleton its own: those of a store from before skeletons were kept.
void FillSkeletons(Database& database);
std::vector<Script> ChatScripts();
std::vector<Script> FriendScripts();
std::vector<Script> PartyScripts();

/// The reply of a script that only changes something.
inline std::string Outcome(bool done) { return std::string(done ? kSuccess : kError); }

/// Whether either player has blocked the other.
bool AreBlocked(Database& database, std::string_view one, std::string_view other);

}  // namespace zd::web
