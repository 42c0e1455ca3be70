#pragma once

#include "server/web/Script.h"

namespace zd::web {

struct Response {
  int status = 200;
  std::string text;
  std::filesystem::path file;  ///< If set, this is the body.
};

/// Everything that the web server answers, apart from any socket or clock. For one thread at a time.
class Site {
 public:
  using Log = std::function<void(const std::string& line)>;

  /// An empty path keeps the data in memory. Throws if the database cannot be opened.
  Site(Config config, const std::filesystem::path& databaseFile, Log log);

  /// `target` is the path and query as sent; `origin` the scheme and host by which the client came.
  Response Answer(std::string_view origin, std::string_view target, double now);

  Config config;

 private:
  Response RunScript(const Script& script, std::string_view query, double now);
  Response ExpansionAddress(std::string_view origin) const;
  std::optional<std::string> FindAccount(const Parameter& parameter, std::string_view value);

  Database database_;
  Log log_;
  LastHeard lastHeard_;
  std::map<std::string_view, Script> scripts_;
};

}  // namespace zd::web
