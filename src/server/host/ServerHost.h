#pragma once

#include <thread>
#include <variant>

#include "protocol/Transport.h"

namespace zd {

struct ServerOptions {
  std::string bindAddress = "127.0.0.1";
  std::uint16_t relayPort = 0;  ///< 0 takes any free port.
  /// Called from the servers' threads.
  std::function<void(const std::string& line)> log = [](const std::string&) {};
};

/// Runs the servers in the background for as long as it exists: in zandrift-server, and inside the game when no
/// server is named. The default options suit the latter.
class ServerHost {
 public:
  /// The running servers, or why they could not start.
  static std::variant<ServerHost, std::string> Start(const ServerOptions& options = {});

  const Endpoint& RelayAddress() const { return relayAddress_; }

 private:
  ServerHost() = default;

  Endpoint relayAddress_;
  std::jthread relayThread_;
};

}  // namespace zd
