/*
 * Starts the relay and the web server and ties both to one owning object. Everything that can be
 * refused is tried on the caller's thread first, so that a failure comes back as text before the
 * relay's thread exists. That thread then takes over the transport and updates the relay until it
 * is asked to stop.
 */
#include "server/host/ServerHost.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>

#include "protocol/UdpTransport.h"
#include "server/relay/Relay.h"

namespace zd {
namespace {

// Most of the relay's time goes into system calls, so it lets messages gather and sends them together.
constexpr auto kRelayPeriod = std::chrono::milliseconds(10);

void RunRelay(std::stop_token stop, std::unique_ptr<Transport> transport, relay::Relay::Log log) {
  using Clock = std::chrono::steady_clock;
  // Lives on this thread's stack, so that its state needs no lock.
  relay::Relay relay(std::move(transport), std::move(log));
  // A steady clock, because Relay::Update() needs a time that never falls.
  const Clock::time_point start = Clock::now();
  while (!stop.stop_requested()) {
    const Clock::time_point now = Clock::now();
    relay.Update(std::chrono::duration<double>(now - start).count());
    // Measured from the start of the round: an update of 3 ms is followed by 7 ms of sleep, one of
    // 14 ms by none.
    std::this_thread::sleep_until(now + kRelayPeriod);
  }
}

/// The build leaves the expansion file beside the programs.
std::filesystem::path BuiltExpansionFile() {
  // If the link cannot be read, nothing is thrown: the path is empty and the result is the bare
  // file name.
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).replace_filename("zandrift.obb");
}

std::variant<std::unique_ptr<web::HttpServer>, std::string> StartWeb(const ServerOptions& options) {
  web::Config config{.expansionFile = BuiltExpansionFile()};
  if (!options.configFile.empty()) {
    auto read = web::ReadConfig(options.configFile, config);
    if (auto* problem = std::get_if<std::string>(&read)) return *problem;
    config = std::get<web::Config>(read);
  }
  // Making the folder may throw, and so may building the site; the caller expects a text instead.
  try {
    std::filesystem::path database;
    if (!options.dataFolder.empty()) {
      create_directories(options.dataFolder);
      database = options.dataFolder / "server.sqlite";
    }
    return web::HttpServer::Start({options.bindAddress, options.webPort},
                                  std::make_unique<web::Site>(config, database, options.log));
  } catch (const std::exception& error) {
    return fmt::format("Cannot keep data in {}: {}", options.dataFolder.string(), error.what());
  }
}

}  // namespace

void AllowManySockets() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  // A process may raise its soft limit up to the hard one without special rights.
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

std::variant<ServerHost, std::string> ServerHost::Start(const ServerOptions& options) {
  std::optional<UdpListener> listener = ListenUdp({options.bindAddress, options.relayPort});
  if (!listener) return fmt::format("The relay cannot listen on {}:{}", options.bindAddress, options.relayPort);

  auto web = StartWeb(options);
  if (auto* problem = std::get_if<std::string>(&web)) return *problem;

  ServerHost host;
  host.web_ = std::move(std::get<0>(web));
  // The port really taken, which matters when the options asked for port 0.
  host.relayAddress_ = {options.bindAddress, listener->port};
  // Comes last, when nothing can be refused any more. Destroying the host asks this thread to stop
  // and waits for it.
  host.relayThread_ = std::jthread(RunRelay, std::move(listener->transport), options.log);
  return host;
}

}  // namespace zd
