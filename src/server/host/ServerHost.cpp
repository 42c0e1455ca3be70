#include "server/host/ServerHost.h"

#include <fmt/format.h>

#include <chrono>

#include "protocol/UdpTransport.h"
#include "server/relay/Relay.h"

namespace zd {
namespace {

// Most of the relay's time goes into system calls, so it lets messages gather and sends them together.
constexpr auto kRelayPeriod = std::chrono::milliseconds(10);

void RunRelay(std::stop_token stop, std::unique_ptr<Transport> transport, relay::Relay::Log log) {
  using Clock = std::chrono::steady_clock;
  relay::Relay relay(std::move(transport), std::move(log));
  const Clock::time_point start = Clock::now();
  while (!stop.stop_requested()) {
    const Clock::time_point now = Clock::now();
    relay.Update(std::chrono::duration<double>(now - start).count());
    std::this_thread::sleep_until(now + kRelayPeriod);
  }
}

}  // namespace

std::variant<ServerHost, std::string> ServerHost::Start(const ServerOptions& options) {
  std::optional<UdpListener> listener = ListenUdp({options.bindAddress, options.relayPort});
  if (!listener) return fmt::format("The relay cannot listen on {}:{}", options.bindAddress, options.relayPort);

  ServerHost host;
  host.relayAddress_ = {options.bindAddress, listener->port};
  host.relayThread_ = std::jthread(RunRelay, std::move(listener->transport), options.log);
  return host;
}

}  // namespace zd
