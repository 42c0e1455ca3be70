#pragma once

// The transport of real sockets, over ENet.

#include "protocol/Transport.h"

namespace zd {

struct UdpListener {
  std::unique_ptr<Transport> transport;
  std::uint16_t port = 0;
};

/// Port 0 asks for any free port. Empty if the address cannot be bound.
std::optional<UdpListener> ListenUdp(const Endpoint& address);

/// A Dialer. A thread of its own resolves the host's name and answers the relay's pings, so that neither a slow name
/// server stalls a frame nor a long frame (a scene load) loses the connection.
std::unique_ptr<Transport> DialUdp(const Endpoint& relay);

/// The same without the thread, for callers that poll many connections steadily.
std::unique_ptr<Transport> DialUdpUnattended(const Endpoint& relay);

}  // namespace zd
