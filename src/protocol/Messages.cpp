/*
 * Turns one message into bytes, or a packet into its list of messages, and gives nothing at all if
 * any part fails.
 */
#include "protocol/Messages.h"

#include "protocol/Reader.h"
#include "protocol/Writer.h"

namespace zd::wire {
namespace {

constexpr std::size_t kUsualMessageBytes = 96;

template <class Message>
std::optional<Bytes> Encode(const Message& message) {
  Bytes bytes;
  bytes.reserve(kUsualMessageBytes);
  Writer writer(bytes);
  writer.Put(message);
  if (!writer.Ok()) return std::nullopt;
  return bytes;
}

template <class Message>
std::optional<std::vector<Message>> Decode(ByteView packet) {
  std::vector<Message> messages;
  Reader reader(packet);
  // Reads at least once, so an empty packet is refused instead of giving an empty list. A failed
  // read empties the reader, which ends the loop too.
  do {
    reader.Get(messages.emplace_back());
  } while (!reader.AtEnd());
  if (!reader.Ok()) return std::nullopt;
  return messages;
}

}  // namespace

std::optional<Bytes> EncodeRequest(const Request& request) { return Encode(request); }
Bytes EncodeEvent(const Event& event) { return Encode(event).value(); }
std::optional<std::vector<Request>> DecodeRequests(ByteView packet) { return Decode<Request>(packet); }
std::optional<std::vector<Event>> DecodeEvents(ByteView packet) { return Decode<Event>(packet); }

}  // namespace zd::wire
