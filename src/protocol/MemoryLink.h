#pragma once

#include <limits>
#include <map>
#include <random>

#include "protocol/Transport.h"

namespace zd {

struct LinkQuality {
  int latencyMs = 0;    ///< The mean round trip between a client and the relay.
  int lossPercent = 0;  ///< Of packets, each way.
};

/// A network inside the process, on a virtual clock, between one listener and any number of stations.
///
/// Each packet's delay varies by a quarter, so unreliable ones overtake each other. A lost reliable packet arrives a
/// round trip later and holds up those behind it. One seed always gives the same run. The link must outlive its
/// transports.
class MemoryLink {
 public:
  MemoryLink(LinkQuality quality, std::uint64_t seed) : quality_(quality), random_(seed) {}
  MemoryLink(const MemoryLink&) = delete;

  void Advance(double seconds) { now_ += seconds; }
  double Now() const { return now_; }

  /// Every dial reaches this transport, whatever its endpoint, and times out if there is none.
  std::unique_ptr<Transport> Listen();
  /// `station` is a number of the caller's choice for the device that dials.
  std::unique_ptr<Transport> Dial(int station);

  /// Nothing passes to or from the station any more; both ends find that out by their timeout.
  void Unplug(int station);
  /// The station stops answering, as a stopped process does: its connections time out at both ends, and it may dial
  /// again.
  void FallSilent(int station);
  std::size_t BytesReceivedBy(int station) { return stations_[station].bytesReceived; }

 private:
  class End;

  struct Station {
    bool unplugged = false;
    std::size_t bytesReceived = 0;
  };

  struct Connection {
    int station = 0;
    End* dialler = nullptr;
    double lastReliableUp = 0;  // When the latest reliable packet arrives, for each direction.
    double lastReliableDown = 0;
    bool open = true;
    double closesAt = std::numeric_limits<double>::infinity();  // Nothing passes from then on.
  };

  void Carry(const End& from, PeerId peer, TransportEvent::Kind kind, ByteView packet, Delivery delivery);
  void TimeOut(PeerId peer);
  bool Loses();
  double Delay();

  LinkQuality quality_;
  std::mt19937_64 random_;
  double now_ = 0;
  End* listener_ = nullptr;
  std::vector<Connection> connections_;  // By PeerId.
  std::map<int, Station> stations_;
};

}  // namespace zd
