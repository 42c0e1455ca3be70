#include "protocol/UdpTransport.h"

#include <enet/enet.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace zd {
namespace {

constexpr std::size_t kChannels = 2;  // One for each Delivery, so that a lost call does not hold snapshots up.
constexpr int kPingIntervalMs = 500;
constexpr auto kAttendInterval = std::chrono::milliseconds(100);

// What a peer may leave unacknowledged. A late joiner gets a room's whole buffer at once.
constexpr std::size_t kMaxUnsentBytes = 8 << 20;

/// Services of ENet in one Poll that find nothing to tell while datagrams still wait. Each reads up to 256.
constexpr int kMostServicesPerPoll = 64;

struct HostLimits {
  std::size_t peers;
  std::size_t packetBytes;
  std::size_t waitingBytes;    // Received and not yet polled, for each peer.
  std::size_t waitingPackets;  // Behind a missing one. Empty packets get past the limits in bytes.
  int socketBufferBytes;
};
constexpr HostLimits kListenerLimits{2048, kMaxRequestPacketBytes, 256 << 10, 1024, 4 << 20};
constexpr HostLimits kDiallerLimits{1, 256 << 10, 16 << 20, 32768, 1 << 20};

std::optional<ENetAddress> Resolve(const Endpoint& endpoint) {
  ENetAddress address{.port = endpoint.port};
  if (enet_address_set_host(&address, endpoint.host.c_str()) != 0) return std::nullopt;
  return address;
}

class EnetTransport final : public Transport {
 public:
  // enet_initialize does nothing on the systems that the game runs on.
  static std::unique_ptr<EnetTransport> Open(const ENetAddress* address, const HostLimits& limits) {
    ENetHost* host = enet_host_create(address, limits.peers, kChannels, 0, 0);
    return host ? std::make_unique<EnetTransport>(host, limits) : nullptr;
  }

  EnetTransport(ENetHost* host, const HostLimits& limits) : host_(host), limits_(limits), unsent_(limits.peers) {
    host_->maximumPacketSize = limits.packetBytes;
    host_->maximumWaitingData = limits.waitingBytes;
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, limits.socketBufferBytes);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, limits.socketBufferBytes);
  }

  ~EnetTransport() override {
    enet_host_flush(host_);
    for (ENetPeer& peer : Peers()) enet_peer_disconnect_now(&peer, 0);
    enet_packet_destroy(received_);
    enet_host_destroy(host_);
  }

  std::uint16_t Port() const { return host_->address.port; }

  void Dial(const std::optional<ENetAddress>& address) {
    ENetPeer* peer = address ? enet_host_connect(host_, &*address, kChannels, 0) : nullptr;
    if (peer) {
      enet_peer_timeout(peer, 0, kPeerTimeoutMs, kPeerTimeoutMs);
    } else {
      dropped_.push_back(0);
    }
  }

  /// Exchanges pings and acknowledgements; what arrives waits for Poll.
  void Attend() { enet_host_service(host_, nullptr, 0); }

  std::optional<TransportEvent> Poll() override {
    enet_packet_destroy(std::exchange(received_, nullptr));
    if (!dropped_.empty()) {
      const PeerId peer = dropped_.back();
      dropped_.pop_back();
      return TransportEvent{TransportEvent::Kind::Disconnected, peer};
    }
    // ENet drops a datagram from no peer of its own at a glance, but one larger than its buffer (so junk) ends a
    // service as an error with the rest still queued behind it: read on while the socket has more, or a stranger's
    // junk would hold up the rooms' traffic for a whole update each time.
    ENetEvent event;
    for (int service = 0; service < kMostServicesPerPoll; ++service) {
      const int outcome = enet_host_service(host_, &event, 0);
      if (outcome > 0) return Translate(event);
      if (outcome == 0 && !IsMoreWaiting()) break;
    }
    DropUnfitPeers();
    return dropped_.empty() ? std::nullopt : Poll();
  }

  void Send(PeerId peer, ByteView bytes, Delivery delivery) override {
    const enet_uint32 flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    unsent_[peer] += bytes.size();
    packet->userData = &unsent_[peer];
    packet->freeCallback = [](ENetPacket* done) { *static_cast<std::size_t*>(done->userData) -= done->dataLength; };
    if (enet_peer_send(&Peers()[peer], static_cast<enet_uint8>(delivery), packet) != 0) enet_packet_destroy(packet);
  }

  void Flush() override { enet_host_flush(host_); }
  void Close(PeerId peer) override { enet_peer_disconnect_now(&Peers()[peer], 0); }
  int RoundTripMs(PeerId peer) override { return static_cast<int>(Peers()[peer].roundTripTime); }

 private:
  std::span<ENetPeer> Peers() { return {host_->peers, host_->peerCount}; }

  bool IsMoreWaiting() const {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    return enet_socket_wait(host_->socket, &condition, 0) == 0 && (condition & ENET_SOCKET_WAIT_RECEIVE) != 0;
  }

  TransportEvent Translate(const ENetEvent& event) {
    const PeerId peer = event.peer->incomingPeerID;
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      received_ = event.packet;
      return {TransportEvent::Kind::Received, peer, {received_->data, received_->dataLength}};
    }
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) return {TransportEvent::Kind::Disconnected, peer};
    // Without deceleration: the throttle takes a busy relay's uneven round trips for congestion and drops snapshots.
    enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
    enet_peer_ping_interval(event.peer, kPingIntervalMs);
    return {TransportEvent::Kind::Connected, peer};
  }

  void DropUnfitPeers() {
    for (ENetPeer& peer : Peers()) {
      if (peer.state != ENET_PEER_STATE_CONNECTED || IsFit(peer)) continue;
      dropped_.push_back(peer.incomingPeerID);
      enet_peer_disconnect_now(&peer, 0);
    }
  }

  // ENet looks at its own timeout only when a resend falls due, which can be twice as late.
  bool IsFit(ENetPeer& peer) const {
    if (peer.lastReceiveTime != 0 && host_->serviceTime - peer.lastReceiveTime > kPeerTimeoutMs) return false;
    std::size_t waiting = 0;
    for (ENetChannel& channel : std::span(peer.channels, peer.channelCount)) {
      waiting +=
          enet_list_size(&channel.incomingReliableCommands) + enet_list_size(&channel.incomingUnreliableCommands);
    }
    return waiting <= limits_.waitingPackets && unsent_[peer.incomingPeerID] <= kMaxUnsentBytes;
  }

  ENetHost* host_;
  HostLimits limits_;
  std::vector<std::size_t> unsent_;  // Bytes, by peer.
  std::vector<PeerId> dropped_;      // Their Disconnected is still to be told.
  ENetPacket* received_ = nullptr;
};

/// A dialled transport that a thread looks after between polls.
class AttendedTransport final : public Transport {
 public:
  AttendedTransport(std::unique_ptr<EnetTransport> inner, const Endpoint& relay)
      : inner_(std::move(inner)), thread_([this, relay](std::stop_token stop) { Attend(relay, stop); }) {}

  std::optional<TransportEvent> Poll() override {
    const std::lock_guard lock(mutex_);
    return inner_->Poll();
  }
  void Send(PeerId peer, ByteView packet, Delivery delivery) override {
    const std::lock_guard lock(mutex_);
    inner_->Send(peer, packet, delivery);
  }
  void Flush() override {
    const std::lock_guard lock(mutex_);
    inner_->Flush();
  }
  void Close(PeerId peer) override {
    const std::lock_guard lock(mutex_);
    inner_->Close(peer);
  }
  int RoundTripMs(PeerId peer) override {
    const std::lock_guard lock(mutex_);
    return inner_->RoundTripMs(peer);
  }

 private:
  void Attend(const Endpoint& relay, std::stop_token stop) {
    const std::optional<ENetAddress> address = Resolve(relay);
    std::condition_variable_any sleeper;
    std::unique_lock lock(mutex_);
    inner_->Dial(address);
    while (!stop.stop_requested()) {
      inner_->Attend();
      sleeper.wait_for(lock, stop, kAttendInterval, [] { return false; });
    }
  }

  std::mutex mutex_;
  std::unique_ptr<EnetTransport> inner_;
  std::jthread thread_;
};

}  // namespace

std::optional<UdpListener> ListenUdp(const Endpoint& address) {
  const std::optional<ENetAddress> resolved = Resolve(address);
  auto transport = resolved ? EnetTransport::Open(&*resolved, kListenerLimits) : nullptr;
  if (!transport) return std::nullopt;
  const std::uint16_t port = transport->Port();
  return UdpListener{std::move(transport), port};
}

std::unique_ptr<Transport> DialUdp(const Endpoint& relay) {
  auto transport = EnetTransport::Open(nullptr, kDiallerLimits);
  return transport ? std::make_unique<AttendedTransport>(std::move(transport), relay) : nullptr;
}

std::unique_ptr<Transport> DialUdpUnattended(const Endpoint& relay) {
  auto transport = EnetTransport::Open(nullptr, kDiallerLimits);
  if (transport) transport->Dial(Resolve(relay));
  return transport;
}

}  // namespace zd
