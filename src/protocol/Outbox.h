#pragma once

#include <array>

#include "protocol/Transport.h"

namespace zd {

/// Gathers the messages for one peer into packets that fit a datagram.
class Outbox {
 public:
  Outbox(Transport& transport, PeerId peer) : transport_(transport), peer_(peer) {}

  void Add(ByteView message, Delivery delivery = Delivery::Reliable);
  /// Hands what has been gathered to the transport.
  void Send();

 private:
  void Send(Delivery delivery);

  Transport& transport_;
  PeerId peer_;
  std::array<Bytes, 2> packets_;  // By Delivery.
};

}  // namespace zd
