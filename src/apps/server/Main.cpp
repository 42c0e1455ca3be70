/*
 * Runs the relay and the web server in one process until SIGTERM or SIGINT arrives. Options start
 * from fixed ports and a data folder, and the command line may replace them. The order matters:
 * the signals are blocked, then the host starts, then the main thread waits for a signal.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <signal.h>

#include "server/host/ServerHost.h"

namespace {

// Output to a pipe or file is buffered, so without the flush a line could stay unseen while the
// server runs.
void Print(const std::string& line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

// Threads inherit the mask, so this comes before any is started.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) {
  zd::ServerOptions options{.relayPort = zd::kDefaultRelayPort,
                            .webPort = zd::web::kDefaultPort,
                            .dataFolder = "zandrift-data",
                            .log = Print};
  CLI::App app("The servers of Zandrift");
  // Applies to options added after it, so it comes first; the help then shows their preset values.
  app.option_defaults()->always_capture_default();
  app.add_option("--data", options.dataFolder, "The folder for accounts, friends and chat")->type_name("DIR");
  app.add_option("--config", options.configFile, "Settings in TOML; see docs/network.md")->type_name("FILE");
  app.add_option("--web-port", options.webPort, "The web server's TCP port; 0 for any free one");
  app.add_option("--bind", options.bindAddress, "The address to listen on; 0.0.0.0 for all");
  app.add_option("--relay-port", options.relayPort, "The relay's UDP port; 0 for any free one");
  CLI11_PARSE(app, argc, argv);

  zd::AllowManySockets();
  const sigset_t stopSignals = BlockStopSignals();
  const auto started = zd::ServerHost::Start(options);
  if (const auto* error = std::get_if<std::string>(&started)) {
    fmt::print(stderr, "{}\n", *error);
    return 1;
  }
  const auto& host = std::get<zd::ServerHost>(started);
  const zd::Endpoint& relay = host.RelayAddress();
  Print(fmt::format("Relay listening on {}:{}", relay.host, relay.port));
  Print(fmt::format("Web server listening on {}", host.WebAddress()));

  int signal = 0;
  // Takes a blocked signal as a return value, so no handler is needed. The host lives in started
  // until main returns, and is therefore torn down only after the last line is printed.
  sigwait(&stopSignals, &signal);
  Print("Stopping");
}
