#include "protocol/Outbox.h"

namespace zd {
namespace {

// Leaves room for the transport's headers in a datagram of 1400 bytes. A longer message travels alone.
constexpr std::size_t kPacketBytes = 1200;

}  // namespace

void Outbox::Add(ByteView message, Delivery delivery) {
  Bytes& packet = packets_[static_cast<int>(delivery)];
  if (packet.size() + message.size() > kPacketBytes) Send(delivery);
  packet.insert(packet.end(), message.begin(), message.end());
}

void Outbox::Send() {
  Send(Delivery::Reliable);
  Send(Delivery::Unreliable);
}

void Outbox::Send(Delivery delivery) {
  Bytes& packet = packets_[static_cast<int>(delivery)];
  if (packet.empty()) return;
  transport_.Send(peer_, packet, delivery);
  packet.clear();
}

}  // namespace zd
