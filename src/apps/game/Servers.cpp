/*
 * Settles which web and relay addresses a run uses, and hands them to the client. Open either
 * starts servers in this process, if nothing at all was named, or combines the named ones, with
 * the host filling the gaps. Direct then copies the result into the client.
 */
#include "apps/game/Servers.h"

#include "platform/scene/Client.h"
#include "protocol/UdpTransport.h"

namespace zd {

std::variant<Servers, std::string> Servers::Open(const ServerChoice& choice, const std::filesystem::path& dataFolder) {
  if (choice.host.empty()) {
    if (choice.gameDataAddress.empty() && choice.socialAddress.empty() && choice.relays.empty())
      return StartOwn(dataFolder);
    // Without a host nothing can fill a gap, so a social address alone is not enough. That address
    // may be missing, as it falls back to the game data address.
    if (choice.gameDataAddress.empty() || choice.relays.empty()) return "Give --server, or both --web and --relay";
  }
  Servers servers;
  servers.web_.gameData = choice.gameDataAddress.empty() ? fmt::format("http://{}:{}", choice.host, web::kDefaultPort)
                                                         : choice.gameDataAddress;
  servers.web_.social = choice.socialAddress.empty() ? servers.web_.gameData : choice.socialAddress;
  // Comes before the loop, so that a relay given without a region replaces the host's.
  servers.network_.relay.host = choice.host;
  for (const std::string& relay : choice.relays) {
    if (!servers.AddRelay(relay)) return fmt::format("{} does not name a relay", relay);
  }
  return servers;
}

std::variant<Servers, std::string> Servers::StartOwn(const std::filesystem::path& dataFolder) {
  ServerOptions options{.dataFolder = dataFolder / "server"};
  std::error_code ignored;
  // With the error code, a lookup that fails counts as no file instead of throwing.
  if (exists(dataFolder / "server.toml", ignored)) options.configFile = dataFolder / "server.toml";
  auto started = ServerHost::Start(options);
  if (const auto* problem = std::get_if<std::string>(&started)) return *problem;
  Servers servers;
  // The host moves into own_ first, which keeps it running for as long as this object lives; the
  // addresses are then read from its final place.
  const ServerHost& host = servers.own_.emplace(std::move(std::get<ServerHost>(started)));
  servers.web_ = {host.WebAddress(), host.WebAddress()};
  servers.network_.relay = host.RelayAddress();
  return servers;
}

bool Servers::AddRelay(std::string_view text) {
  const std::vector<std::string> sides = SplitAt(text, "=");
  const std::vector<std::string> address = SplitAt(sides.back(), ":");
  // A port that is no number becomes 0 and is refused below with the others out of range. From
  // eu=host:9000 the region eu gets host and 9000; from host alone the general relay gets the
  // default port.
  const int port = address.size() == 1 ? kDefaultRelayPort : web::ParseInt(address.back()).value_or(0);
  if (sides.size() > 2 || address.size() > 2 || address.front().empty() || port < 1 || port > UINT16_MAX) return false;
  Endpoint& relay = sides.size() == 1 ? network_.relay : network_.relayOfRegion[sides.front()];
  relay = {address.front(), static_cast<std::uint16_t>(port)};
  return true;
}

void Servers::Direct(Client& client) const {
  client.Get<WebAddresses>() = web_;
  client.Get<Network>().settings = network_;
  // Must follow the assignment of the settings, which overwrites the whole structure, dial
  // included.
  client.Get<Network>().settings.dial = DialUdp;
}

}  // namespace zd
