/*
 * Runs a relay over an in-memory link whose clock moves only when a test says so. Requests wait in
 * the link until time is advanced and the relay updated; then each peer's replies are decoded and
 * added to its history. Tests mostly enter peers into rooms, send requests, settle, and look
 * through those histories. A request sent without settling is picked up by the next peer that
 * dials, since dialling settles too.
 */
#include <gmock/gmock.h>

#include <list>

#include "protocol/MemoryLink.h"
#include "server/relay/Relay.h"

namespace zd::relay {
namespace {

using namespace wire;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

/// Speaks the protocol directly, and so can say what no client would.
struct Peer {
  // Needs the id that the first polled event brings, so the peer must have been settled once since
  // it dialled.
  void SendRaw(ByteView packet) { transport->Send(id, packet, Delivery::Reliable); }
  // Throws if the encoder refuses the request; bytes that no encoder would write have to go
  // through SendRaw.
  void Send(const Request& request) { SendRaw(EncodeRequest(request).value()); }

  // Copies out the events of one kind in order of arrival. Nothing is consumed, so sizes count
  // everything since the peer dialled, and back() is the newest.
  template <class T>
  std::vector<T> Got() const {
    std::vector<T> found;
    for (const Event& event : events) {
      if (const T* wanted = std::get_if<T>(&event)) found.push_back(*wanted);
    }
    return found;
  }

  std::unique_ptr<Transport> transport;
  PeerId id = 0;
  bool dropped = false;
  std::vector<Event> events;
};

struct RelayTest : testing::Test {
  // The order matters: time moves first, so that the relay finds what was sent, and the peers are
  // polled last, so that they see its answers in the same call.
  void Settle(double seconds = 0.2) {
    link.Advance(seconds);
    relay.Update(link.Now());
    for (Peer& peer : peers) {
      while (const auto event = peer.transport->Poll()) {
        peer.id = event->peer;
        // Follows the latest event, so it stays true only if nothing came after the disconnection.
        peer.dropped = event->kind == TransportEvent::Kind::Disconnected;
        if (event->kind != TransportEvent::Kind::Received) continue;
        const auto events = DecodeEvents(event->packet).value();
        peer.events.insert(peer.events.end(), events.begin(), events.end());
      }
    }
  }

  Peer& Dial() {
    Peer& peer = peers.emplace_back(Peer{link.Dial(static_cast<int>(peers.size()))});
    Settle();
    return peer;
  }

  // The hello goes first, as the relay has to know region and version before it can serve the
  // request. Both are handled in one settling.
  Peer& Ask(const Request& request, Hello hello = {}) {
    Peer& peer = Dial();
    peer.Send(hello);
    peer.Send(request);
    Settle();
    return peer;
  }

  Peer& Enter(std::string room, RoomOptions options = {}) {
    return Ask(EnterRoom{EntryMode::JoinOrCreate, room, options});
  }

  // The link is declared first because the relay is built from it, and is destroyed after both the
  // relay and the peers.
  MemoryLink link{{}, 1};
  Relay relay{link.Listen(), [](const std::string&) {}};
  // A list, because Dial hands out references that must stay good while more peers are added.
  std::list<Peer> peers;
};

TEST_F(RelayTest, ListsAndMatchesOnlyRoomsThatCanBeEntered) {
  const RoomOptions map2{10, {{"map", 2}}};
  Peer& watcher = Ask(JoinLobby{});
  Enter("closed", map2).Send(SetRoomOpen{false});
  Enter("hidden", map2).Send(SetRoomVisible{false});
  // Its single place is taken by the peer that creates it.
  Enter("full", {1, map2.properties});
  Enter("first", {24, {{"map", 1}}});
  Enter("second", map2);
  EXPECT_THAT(watcher.Got<RoomList>().back().rooms,
              ElementsAre(Field(&RoomInfo::name, "first"), Field(&RoomInfo::name, "second")));
  // Four rooms carry map 2, but one is closed, one hidden and one full, which leaves "second".
  EXPECT_EQ(Ask(EnterRoom{EntryMode::Random, "", map2}).Got<RoomJoined>().at(0).room.name, "second");
  // Hiding a room keeps it out of the list and the draw, but whoever knows its name still gets in.
  EXPECT_THAT(Enter("hidden").Got<RoomJoined>(), SizeIs(1));

  const std::pair<EnterRoom, JoinError> refusals[] = {
      {{EntryMode::Create, "first"}, JoinError::NameTaken},
      {{EntryMode::Join, "third"}, JoinError::NoSuchRoom},
      {{EntryMode::JoinOrCreate, "closed"}, JoinError::Closed},
      {{EntryMode::Join, "full"}, JoinError::Full},
      {{EntryMode::Random, "", {1, {{"map", 3}}}}, JoinError::NoMatch},
      {{EntryMode::Create, "huge", {1000}}, JoinError::BadOptions},
  };
  for (const auto& [request, error] : refusals) EXPECT_EQ(Ask(request).Got<JoinRefused>().at(0).error, error);
}

TEST_F(RelayTest, FriendsAndRoomsAreFoundWithinOneRegionAndVersion) {
  // The nicknames end in a blank, yet are found below without it.
  Ask(EnterRoom{EntryMode::Create, "den"}, {.nickname = "Ann "});
  Ask(JoinLobby{}, {.nickname = "Bo "});
  EXPECT_THAT(Ask(JoinLobby{}, {.region = "asia", .nickname = "Cy"}).Got<RoomList>().back().rooms, IsEmpty());
  EXPECT_THAT(Ask(JoinLobby{}, {.gameVersion = "4"}).Got<RoomList>().back().rooms, IsEmpty());

  Peer& asker = Ask(FindFriends{{"Ann", "Bo", "Cy"}});
  using testing::FieldsAre;
  // Cy is connected, but in another region, and so counts as offline here.
  EXPECT_THAT(asker.Got<FriendList>().at(0).friends,
              ElementsAre(FieldsAre("Ann", true, "den"), FieldsAre("Bo", true, ""), FieldsAre("Cy", false, "")));
  // The three are Ann, Bo and the asker; the peers of the other region and version are left out.
  EXPECT_THAT(asker.Got<PlayerCounts>().back(), FieldsAre(3, 1));
}

TEST_F(RelayTest, NobodySpeaksForAnotherPlayerOrIntoAnotherRoom) {
  Peer& master = Enter("a");
  Peer& cheat = Enter("a");
  Peer& witness = Enter("a");
  Peer& outsider = Enter("b");
  master.Send(Spawn{1001});
  master.Send(Invoke{0, 1001});
  Settle();
  // Claims to come from player 1, the master. The relay passes the call on, but writes in the real
  // sender, 2, and clears the master's mark.
  const Invoke forged{.sender = 1, .view = 1001, .fromMaster = true};
  for (const Request& request : std::initializer_list<Request>{Spawn{1002}, Spawn{5}, Spawn{2001, true}, Despawn{1001},
                                                               Snapshot{1, 1001}, Snapshot{1, 5}, forged}) {
    cheat.Send(request);
  }
  // The outsider is player 1 of its own room, so a leak into "a" would show as a third call at the
  // witness.
  outsider.Send(Invoke{1, 5});
  Settle();
  EXPECT_THAT(witness.Got<Spawn>(), SizeIs(1));
  EXPECT_THAT(witness.Got<Despawn>(), IsEmpty());
  EXPECT_THAT(witness.Got<Snapshot>(), IsEmpty());
  using testing::AllOf;
  EXPECT_THAT(witness.Got<Invoke>(), ElementsAre(AllOf(Field(&Invoke::sender, 1), Field(&Invoke::fromMaster, true)),
                                                 AllOf(Field(&Invoke::sender, 2), Field(&Invoke::fromMaster, false))));
  EXPECT_THAT(outsider.Got<Spawn>(), IsEmpty());
}

TEST_F(RelayTest, DropsAnAbusivePeerAndNobodyElse) {
  Peer& bystander = Enter("a");
  // In turn: an unreadable request, an empty packet, one byte too many, a second hello, too many
  // requests and too many bytes.
  const std::function<void(Peer&)> abuses[] = {
      [](Peer& peer) { peer.SendRaw(Bytes{200}); },
      [](Peer& peer) { peer.SendRaw({}); },
      [](Peer& peer) { peer.SendRaw(Bytes(kMaxRequestPacketBytes + 1, EncodeRequest(LeaveRoom{})->front())); },
      [](Peer& peer) { peer.Send(Hello{}); },
      [](Peer& peer) {
        for (int i = 0; i < 20'000; ++i) peer.Send(Despawn{});
      },
      [](Peer& peer) {
        for (int i = 0; i < 1000; ++i) peer.Send(Snapshot{.state = Bytes(kMaxBlobBytes)});
      },
  };
  for (const auto& abuse : abuses) {
    Peer& peer = Enter("a");
    abuse(peer);
    Settle();
    EXPECT_TRUE(peer.dropped) << "abuse " << &abuse - abuses;
  }
  // The bystander sees one departure for each abuse, which also shows that it was still in the
  // room for the last.
  EXPECT_THAT(bystander.Got<PlayerLeft>(), SizeIs(std::size(abuses)));
  EXPECT_TRUE(Ask(JoinLobby{}, {.version = kVersion + 1}).dropped);
  // It never says hello, and a minute later it is gone. The bystander is just as silent for that
  // minute, but has been greeted and stays.
  Peer& mute = Dial();
  Settle(60);
  EXPECT_TRUE(mute.dropped);
  EXPECT_FALSE(bystander.dropped);
}

TEST_F(RelayTest, BufferKeepsALongMatchButNeitherAHogsExcessNorCallsOnDeadObjects) {
  constexpr int kCalls = 5000;
  Peer& honest = Enter("a");
  Peer& hog = Enter("a");
  honest.Send(Spawn{1001});
  honest.Send(Invoke{0, 1001, To::AllBuffered});
  // Takes the buffered call on 1001 with it. Were that call still replayed, the count for player 1
  // below would be 5001 instead of 5000.
  honest.Send(Despawn{1001});
  for (int i = 0; i < kCalls; ++i) {
    hog.Send(Invoke{0, 1, To::AllBuffered, "Hog", Bytes(kMaxBlobBytes)});
    honest.Send(Invoke{0, 1, To::AllBuffered, "SetTeamID", Bytes(12)});
    // Spreads the calls over 100 seconds in all, so that they don't arrive as one burst.
    Settle(0.02);
  }
  const auto replayed = Enter("a").Got<Invoke>();
  EXPECT_EQ(std::ranges::count(replayed, 1, &Invoke::sender), kCalls);
  // The hog's calls are each as large as allowed, and fewer than 1000 of its 5000 may be kept.
  EXPECT_LT(std::ranges::count(replayed, 2, &Invoke::sender), kCalls / 5);
}

}  // namespace
}  // namespace zd::relay
