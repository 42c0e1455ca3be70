#pragma once

#include <thread>
#include <variant>

#include "protocol/Transport.h"
#include "server/web/HttpServer.h"

namespace zd {

struct ServerOptions {
  std::string bindAddress = "127.0.0.1";
  std::uint16_t relayPort = 0;       ///< 0 takes any free port.
  std::uint16_t webPort = 0;         ///< Likewise.
  std::filesystem::path dataFolder;  ///< For the database. Without one nothing is kept.
  std::filesystem::path configFile;  ///< Optional.
  /// Called from the servers' threads.
  std::function<void(const std::string& line)> log = [](const std::string&) {};
};

/// Lifts the process's usual limit of 1,024 open files, which is below the web server's limit of connections.
void AllowManySockets();

/// Runs the servers in the background for as long as it exists: in zandrift-server, and inside the game when no
/// server is named. The default options suit the latter.
class ServerHost {
 public:
  /// The running servers, or why they could not start.
  static std::variant<ServerHost, std::string> Start(const ServerOptions& options = {});

  const Endpoint& RelayAddress() const { return relayAddress_; }
  /// The base address of the web server.
  const std::string& WebAddress() const { return web_->Address(); }

 private:
  ServerHost() = default;

  Endpoint relayAddress_;
  std::jthread relayThread_;
  std::unique_ptr<web::HttpServer> web_;
};

}  // namespace zd
