/*
 * Runs the relay server as a real process and lets clients in this process talk to it over UDP on
 * the loopback interface. Play drives the chosen clients in real time, and a client left out of
 * its list runs no frames, which is how the tests silence a peer. The server picks free ports and
 * prints them, so its relay port must be read before a client can dial.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "apps/server/ServerProcess.h"
#include "harness/ProbeRoom.h"
#include "protocol/UdpTransport.h"

namespace zd::probe {
namespace {

using namespace std::chrono_literals;

/// Runs frames in real time until the condition holds; false if that takes too long.
bool Play(std::initializer_list<Client*> clients, const std::function<bool()>& condition,
          std::chrono::milliseconds timeout = 10s) {
  // The condition is evaluated before each round of ticks, so one with side effects acts once a
  // frame, and one that already holds costs no frame.
  for (const auto deadline = std::chrono::steady_clock::now() + timeout; !condition();) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    for (Client* client : clients) client->Tick(0.01f);
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

TEST(RelayProcess, CarriesARoomOverUdpNoticesAVanishedPeerAndStopsCleanly) {
  ServerProcess server({"--relay-port", "0", "--web-port", "0", "--data", ""});
  const Endpoint relay{.port = server.ReadPort()};
  const auto catalog = MakeCatalog();
  Client ann(1, catalog), bo(2, catalog), ghost(3, catalog);
  for (Client* client : {&ann, &bo, &ghost}) {
    Network& network = client->Get<Network>();
    network.settings = {.dial = client == &ghost ? DialUdpUnattended : DialUdp, .relay = relay};
    Launch(*client, "Player");
    // Each client joins before the next one launches.
    ASSERT_TRUE(Play({client}, [&] { return network.InRoom(); }));
  }

  constexpr std::size_t kNotes = 3000;
  // All the notes are queued without a frame between them, so they reach the network as one burst.
  for (std::size_t i = 0; i < kNotes; ++i) FindProbe(ann, kBoardView)->View().Send(Note, To::AllBuffered, i);
  GuestOf(ann).figure->SetPosition({4, 5, 6});
  ASSERT_TRUE(Play({&ann, &bo, &ghost}, [&] {
    // The copy of Ann's figure may not exist on Bo's side yet, hence the null check before its
    // position is read.
    const Probe* copy = FindProbe(bo, FigureView(ann));
    return FindProbe(bo, kBoardView)->heard.size() == kNotes && copy && copy->Self().Position() == Vec3(4, 5, 6);
  }));
  EXPECT_GT(ann.Get<Network>().PingMs(), 0);

  // Neither of the others runs a frame now, but only the ghost has no thread to answer for it.
  const Network& network = ann.Get<Network>();
  EXPECT_TRUE(Play(
      {&ann}, [&] { return network.Players().size() < 3; }, 5s));
  // This has to time out: for a whole second Bo must stay in the list although he runs no frames.
  EXPECT_FALSE(Play(
      {&ann}, [&] { return network.Players().size() < 2; }, 1s));
  EXPECT_TRUE(network.FindPlayer(bo.Get<Network>().LocalPlayer().id));

  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_TRUE(Play({&ann}, [&] { return !network.IsConnected(); }));
}

/// Datagrams of random bytes, larger than any packet of the protocol, from a loopback address that is in no room.
void SendJunk(std::stop_token stop, std::uint16_t port) {
  const int sender = socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in from{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK + 9)}};
  const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  bind(sender, reinterpret_cast<const sockaddr*>(&from), sizeof from);
  std::minstd_rand random(3);
  std::vector<std::uint8_t> junk(60'000);
  for (std::uint8_t& byte : junk) byte = static_cast<std::uint8_t>(random());
  // At 2 ms or more apiece, 3000 datagrams take at least 6 s, longer than the three seconds of
  // notes. The stop token ends the loop sooner when the thread is destroyed.
  for (int sent = 0; sent < 3000 && !stop.stop_requested(); ++sent) {
    // Sizes run from 5,000 to 59,999 bytes, which stays inside the buffer of 60,000.
    sendto(sender, junk.data(), 5'000 + random() % 55'000, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    std::this_thread::sleep_for(2ms);
  }
  close(sender);
}

TEST(RelayProcess, KeepsARoomPlayingWhileAStrangerSendsItJunk) {
  ServerProcess server({"--relay-port", "0", "--web-port", "0", "--data", ""});
  const Endpoint relay{.port = server.ReadPort()};
  const auto catalog = MakeCatalog();
  Client ann(1, catalog), bo(2, catalog);
  for (Client* client : {&ann, &bo}) {
    client->Get<Network>().settings = {.dial = DialUdp, .relay = relay};
    Launch(*client, "Player");
    ASSERT_TRUE(Play({client}, [&] { return client->Get<Network>().InRoom(); }));
  }

  // A note a frame for three seconds; by the end, every note but those of the last half second has been heard.
  const std::jthread stranger(SendJunk, relay.port);
  const std::vector<Probe::Heard>& heard = FindProbe(bo, kBoardView)->heard;
  constexpr int kNotes = 300, kRecent = 50;
  int sent = 0;
  Play({&ann, &bo}, [&] {
    // The condition itself sends the note, which gives one note a frame. No frame follows the last
    // one here, so the Play further down has to finish the delivery.
    FindProbe(ann, kBoardView)->View().Send(Note, To::All, sent);
    return ++sent == kNotes;
  });
  EXPECT_GE(std::ssize(heard), kNotes - kRecent);
  ASSERT_TRUE(Play({&ann, &bo}, [&] { return std::ssize(heard) == kNotes; }));
  // Comparing each number with its index shows that no note was lost, doubled or moved.
  for (int i = 0; i < kNotes; ++i) EXPECT_EQ(heard[i].number, i);
  EXPECT_EQ(bo.Get<Network>().Players().size(), 2u);
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace zd::probe
