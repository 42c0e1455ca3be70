/*
 * Moves packets by filing each one in the receiving end's queue under the virtual time at which it
 * is to arrive. Send and Close go through Carry, which draws loss and delay and picks the
 * receiver; Poll hands out what has fallen due on the link's clock. Timeouts are filed the same
 * way, as Disconnected events that lie in the future. Both ends of a connection share its entry in
 * connections_, whose index is the PeerId.
 */
#include "protocol/MemoryLink.h"

#include <algorithm>
#include <set>

namespace zd {
namespace {

using Kind = TransportEvent::Kind;

constexpr double kJitter = 0.25;
constexpr double kShortestResendWait = 0.03;
constexpr double kTimeout = kPeerTimeoutMs / 1000.0;

}  // namespace

class MemoryLink::End final : public Transport {
 public:
  explicit End(MemoryLink& link) : link_(link) {}

  // Close erases the peer from peers_, so the loop takes the first one afresh instead of
  // iterating.
  ~End() override {
    while (!peers_.empty()) Close(*peers_.begin());
    if (link_.listener_ == this) link_.listener_ = nullptr;
  }

  void Adopt(PeerId peer) { peers_.insert(peer); }

  void Expect(double time, PeerId peer, Kind kind, ByteView packet = {}) {
    arrivals_.emplace(time, Arrival{kind, peer, Bytes(packet.begin(), packet.end())});
  }

  std::optional<TransportEvent> Poll() override {
    while (!arrivals_.empty() && arrivals_.begin()->first <= link_.now_) {
      // Kept in a member because the returned event only views the packet's bytes.
      current_ = std::move(arrivals_.extract(arrivals_.begin()).mapped());
      // Skips what was still queued for a peer after a Close, and a second Disconnected.
      if (!peers_.contains(current_.peer)) continue;
      if (current_.kind == Kind::Disconnected) Forget(current_.peer);
      return TransportEvent{current_.kind, current_.peer, current_.packet};
    }
    return std::nullopt;
  }

  void Send(PeerId peer, ByteView packet, Delivery delivery) override {
    link_.Carry(*this, peer, Kind::Received, packet, delivery);
  }

  void Flush() override {}

  void Close(PeerId peer) override {
    // Must come before Forget, which marks the connection as closed: Carry would then drop the
    // notice.
    link_.Carry(*this, peer, Kind::Disconnected, {}, Delivery::Reliable);
    Forget(peer);
  }

  int RoundTripMs(PeerId) override { return std::max(1, link_.quality_.latencyMs); }

 private:
  struct Arrival {
    Kind kind = Kind::Received;
    PeerId peer = 0;
    Bytes packet;
  };

  void Forget(PeerId peer) {
    peers_.erase(peer);
    link_.connections_[peer].open = false;
  }

  MemoryLink& link_;
  std::set<PeerId> peers_;
  std::multimap<double, Arrival> arrivals_;
  Arrival current_;
};

std::unique_ptr<Transport> MemoryLink::Listen() {
  auto end = std::make_unique<End>(*this);
  listener_ = end.get();
  return end;
}

std::unique_ptr<Transport> MemoryLink::Dial(int station) {
  auto end = std::make_unique<End>(*this);
  const auto peer = static_cast<PeerId>(connections_.size());
  connections_.push_back({station, end.get()});
  end->Adopt(peer);
  // The listener has not adopted the peer here, so its Poll skips the notice that TimeOut files
  // for it.
  if (!listener_ || stations_[station].unplugged) {
    TimeOut(peer);
    return end;
  }
  listener_->Adopt(peer);
  Carry(*end, peer, Kind::Connected, {}, Delivery::Reliable);
  Connection& connection = connections_.back();
  // The dialler hears one delay after the listener does. Raising lastReliableDown keeps the
  // listener's first reliable packets from overtaking Connected.
  connection.lastReliableDown = connection.lastReliableUp + Delay();
  end->Expect(connection.lastReliableDown, peer, Kind::Connected);
  return end;
}

void MemoryLink::Unplug(int station) {
  stations_[station].unplugged = true;
  for (PeerId peer = 0; peer < connections_.size(); ++peer) {
    if (connections_[peer].open && connections_[peer].station == station) TimeOut(peer);
  }
}

void MemoryLink::FallSilent(int station) {
  for (PeerId peer = 0; peer < connections_.size(); ++peer) {
    Connection& connection = connections_[peer];
    if (!connection.open || connection.station != station) continue;
    // Until the relay gives up, what it sends waits for the station, as in a socket's buffer; then the station finds
    // the relay's notice behind it.
    connection.closesAt = now_ + kTimeout;
    for (End* end : {connection.dialler, listener_}) end->Expect(connection.closesAt, peer, Kind::Disconnected);
  }
}

void MemoryLink::TimeOut(PeerId peer) {
  // Stops new packets at once, while those already queued still arrive, since both ends keep the
  // peer until they poll the notice.
  connections_[peer].open = false;
  for (End* end : {connections_[peer].dialler, listener_}) {
    if (end) end->Expect(now_ + kTimeout, peer, Kind::Disconnected);
  }
}

void MemoryLink::Carry(const End& from, PeerId peer, Kind kind, ByteView packet, Delivery delivery) {
  Connection& connection = connections_[peer];
  if (!connection.open || now_ >= connection.closesAt) return;
  const bool up = &from != listener_;
  double arrival = now_ + Delay();
  // Each loss adds a wait and two delays. The time limit ends the loop even at 100 percent loss:
  // without latency, after 134 steps of 0.03 s.
  if (delivery == Delivery::Reliable) {
    while (arrival < now_ + kTimeout && Loses()) arrival += kShortestResendWait + 2 * Delay();
    double& latest = up ? connection.lastReliableUp : connection.lastReliableDown;
    // A packet due at 0.05 behind one due at 0.13 also arrives at 0.13; the multimap keeps equal
    // times in the order of sending.
    arrival = latest = std::max(latest, arrival);
  } else if (Loses()) {
    return;
  }
  if (!up) stations_[connection.station].bytesReceived += packet.size();
  (up ? listener_ : connection.dialler)->Expect(arrival, peer, kind, packet);
}

bool MemoryLink::Loses() { return static_cast<int>(random_() % 100) < quality_.lossPercent; }

double MemoryLink::Delay() {
  // From -1 to 1. A latency of 100 ms gives 0.05 s one way, varied between 0.0375 and 0.0625.
  const double spread = static_cast<double>(random_() % 2001) / 1000 - 1;
  return quality_.latencyMs / 2000.0 * (1 + kJitter * spread);
}

}  // namespace zd
