#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "protocol/Bytes.h"

namespace zd {

inline constexpr std::uint16_t kDefaultRelayPort = 47800;

/// A peer that stays silent for this long is gone.
inline constexpr int kPeerTimeoutMs = 4000;

/// The largest packet that a listening transport takes from a peer.
inline constexpr std::size_t kMaxRequestPacketBytes = 64 * 1024;

struct Endpoint {
  std::string host = "127.0.0.1";
  std::uint16_t port = kDefaultRelayPort;
};

/// Names one connection of a transport. It may name another once that one has ended.
using PeerId = std::uint32_t;

enum class Delivery : std::uint8_t { Reliable, Unreliable };

struct TransportEvent {
  enum class Kind { Connected, Received, Disconnected };

  Kind kind = Kind::Received;
  PeerId peer = 0;
  ByteView packet;  ///< Valid until the next Poll.
};

/// Carries packets to and from peers: many for a listening transport, one for a dialled one. Reliable packets arrive
/// in order. Nothing blocks. Destroying it hangs up on every peer.
class Transport {
 public:
  virtual ~Transport() = default;

  /// A dial that fails ends in Disconnected without Connected.
  virtual std::optional<TransportEvent> Poll() = 0;
  virtual void Send(PeerId peer, ByteView packet, Delivery delivery) = 0;
  /// Puts what was sent on its way.
  virtual void Flush() = 0;
  /// Hangs up. No further event tells of this connection.
  virtual void Close(PeerId peer) = 0;
  virtual int RoundTripMs(PeerId peer) = 0;
};

/// Starts connecting to an endpoint; null if that cannot even begin.
using Dialer = std::function<std::unique_ptr<Transport>(const Endpoint&)>;

}  // namespace zd
