#include <gtest/gtest.h>

#include <chrono>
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
    ASSERT_TRUE(Play({client}, [&] { return network.InRoom(); }));
  }

  constexpr std::size_t kNotes = 3000;
  for (std::size_t i = 0; i < kNotes; ++i) FindProbe(ann, kBoardView)->View().Send(Note, To::AllBuffered, i);
  GuestOf(ann).figure->SetPosition({4, 5, 6});
  ASSERT_TRUE(Play({&ann, &bo, &ghost}, [&] {
    const Probe* copy = FindProbe(bo, FigureView(ann));
    return FindProbe(bo, kBoardView)->heard.size() == kNotes && copy && copy->Self().Position() == Vec3(4, 5, 6);
  }));
  EXPECT_GT(ann.Get<Network>().PingMs(), 0);

  // Neither of the others runs a frame now, but only the ghost has no thread to answer for it.
  const Network& network = ann.Get<Network>();
  EXPECT_TRUE(Play(
      {&ann}, [&] { return network.Players().size() < 3; }, 5s));
  EXPECT_FALSE(Play(
      {&ann}, [&] { return network.Players().size() < 2; }, 1s));
  EXPECT_TRUE(network.FindPlayer(bo.Get<Network>().LocalPlayer().id));

  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_TRUE(Play({&ann}, [&] { return !network.IsConnected(); }));
}

}  // namespace
}  // namespace zd::probe
