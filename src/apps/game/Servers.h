#pragma once

#include "common/WebRequest.h"
#include "platform/net/Network.h"
#include "server/host/ServerHost.h"

namespace zd {

/// The servers that the command line names.
struct ServerChoice {
  std::string host;  ///< Stands in for whatever the others leave out.
  std::string gameDataAddress;
  std::string socialAddress;
  std::vector<std::string> relays;  ///< Each "[REGION=]HOST[:PORT]".
};

/// The servers that this run of the game plays on. If none is named, it runs both itself.
class Servers {
 public:
  /// Its own servers keep their data in "server" below the data folder, and read "server.toml" there if it exists.
  static std::variant<Servers, std::string> Open(const ServerChoice& choice, const std::filesystem::path& dataFolder);

  /// Tells the client where they are.
  void Direct(Client& client) const;

 private:
  static std::variant<Servers, std::string> StartOwn(const std::filesystem::path& dataFolder);
  bool AddRelay(std::string_view text);

  std::optional<ServerHost> own_;
  WebAddresses web_;
  NetworkSettings network_;
};

}  // namespace zd
