/*
 * Drives a relay over an in-memory link with randomly damaged requests and requires that each
 * packet it sends back still decodes. Every run picks one of four peer slots, dials if the slot is
 * empty, sends a mutated request, advances the link's clock and updates the relay before draining
 * that peer. A disconnect empties the slot, and a later run that picks it starts afresh.
 */
#include <gtest/gtest.h>

#include "fuzz/Mutator.h"
#include "protocol/MemoryLink.h"
#include "server/relay/Relay.h"

namespace zd::wire {
namespace {

TEST(Fuzz, RelayAnswersDamagedRequestsWithSoundEventsOnly) {
  const Request enter = EnterRoom{EntryMode::JoinOrCreate, "room", {4, {{"map", 1}}}};
  // Hello has to stay first, because new peers send corpus[0] as their opening.
  const std::vector<Request> corpus = {Hello{},
                                       SetProfile{"سلام"},
                                       JoinLobby{},
                                       enter,
                                       LeaveRoom{},
                                       SetRoomOpen{},
                                       SetRoomVisible{},
                                       FindFriends{{"Ann"}},
                                       Despawn{1001},
                                       Spawn{1001},
                                       Spawn{2001, true},
                                       Snapshot{0, 1001, 9, {1}},
                                       Invoke{0, 1, To::AllBuffered, "Note", {1}}};
  Mutator mutator;
  MemoryLink link({}, 1);
  relay::Relay relay(link.Listen(), [](const std::string&) {});
  std::array<std::pair<std::unique_ptr<Transport>, PeerId>, 4> peers;
  int answers = 0;

  for (int run = 0; run < Mutator::Runs(); ++run) {
    auto& [transport, id] = mutator.random.Pick(peers);
    if (!transport) {
      transport = link.Dial(0);
      id = transport->Poll()->peer;
      // These two go out undamaged so that a new peer gets past the greeting and into a room,
      // where the other requests have something to act on.
      for (const Request& opening : {corpus[0], enter})
        transport->Send(id, *EncodeRequest(opening), Delivery::Reliable);
    }
    transport->Send(id, mutator.Mutate(*EncodeRequest(mutator.random.Pick(corpus))), Delivery::Reliable);
    link.Advance(0.05);
    relay.Update(link.Now());
    // The body may reset the transport, so it is tested again before each poll; otherwise the poll
    // after a disconnect would go through a null pointer.
    while (const auto event = transport ? transport->Poll() : std::nullopt) {
      if (event->kind == TransportEvent::Kind::Disconnected) {
        transport.reset();
      } else {
        ASSERT_TRUE(DecodeEvents(event->packet)) << "run " << run;
        ++answers;
      }
    }
  }
  EXPECT_GT(answers, 0);
}

}  // namespace
}  // namespace zd::wire
