// Loads the relay with full rooms over loopback, and reports the CPU time that it takes for each forwarded message.
// Usage: relay-bench [ROOMS [SECONDS]]. Exits with 1 if a reliable call was lost.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>

#include "protocol/Messages.h"
#include "protocol/UdpTransport.h"
#include "server/host/ServerHost.h"

namespace zd {
namespace {

constexpr int kPlayersPerRoom = 24;
constexpr int kFramesPerSecond = 50;
constexpr int kFramesPerSnapshot = 5;
constexpr int kFramesPerCall = 25;
constexpr std::size_t kStateBytes = 48;

struct Tally {
  long snapshots = 0;
  long calls = 0;
};

class Player {
 public:
  Player(const Endpoint& relay, int room) : transport_(DialUdpUnattended(relay)), room_(room) {
    if (!transport_) throw std::runtime_error("Out of sockets");
  }

  bool InRoom() const { return view_ != 0; }

  void Receive(Tally& received) {
    while (const auto arrival = transport_->Poll()) {
      if (arrival->kind == TransportEvent::Kind::Disconnected) throw std::runtime_error("A player was disconnected");
      if (arrival->kind == TransportEvent::Kind::Connected) {
        Send(wire::Hello{});
        Send(wire::EnterRoom{wire::EntryMode::JoinOrCreate, std::to_string(room_), {kPlayersPerRoom}});
        continue;
      }
      const auto events = wire::DecodeEvents(arrival->packet).value();
      for (const wire::Event& event : events) {
        received.snapshots += std::holds_alternative<wire::Snapshot>(event);
        received.calls += std::holds_alternative<wire::Invoke>(event);
        if (const auto* joined = std::get_if<wire::RoomJoined>(&event)) {
          view_ = joined->you * kViewsPerPlayer + 1;
          Send(wire::Spawn{view_});
        }
      }
    }
  }

  void Play(int frame, Tally& sent) {
    if (frame % kFramesPerSnapshot == 0) {
      Send(wire::Snapshot{0, view_, static_cast<std::uint32_t>(frame), Bytes(kStateBytes)}, Delivery::Unreliable);
      ++sent.snapshots;
    }
    if (frame % kFramesPerCall == 0) {
      Send(wire::Invoke{0, view_, To::All, "SwitchWeaponHand", Bytes(8)});
      ++sent.calls;
    }
  }

 private:
  void Send(const wire::Request& request, Delivery delivery = Delivery::Reliable) {
    transport_->Send(0, *wire::EncodeRequest(request), delivery);
  }

  std::unique_ptr<Transport> transport_;
  int room_;
  ViewId view_ = 0;
};

// The players all run on the calling thread, so the rest of the process's time is the relay's.
double RelayCpuSeconds() {
  const auto read = [](clockid_t clock) {
    timespec time;
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
  };
  return read(CLOCK_PROCESS_CPUTIME_ID) - read(CLOCK_THREAD_CPUTIME_ID);
}

int Measure(int rooms, int seconds) {
  const auto host = std::get<ServerHost>(ServerHost::Start());
  std::vector<Player> players;
  for (int i = 0; i < rooms * kPlayersPerRoom; ++i) players.emplace_back(host.RelayAddress(), i / kPlayersPerRoom);

  Tally sent, received;
  const auto run = [&](int forSeconds, bool playing) {
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; frame < forSeconds * kFramesPerSecond; ++frame) {
      for (int i = 0; i < std::ssize(players); ++i) {
        if (playing) players[i].Play(frame + i, sent);
        players[i].Receive(received);
      }
      std::this_thread::sleep_until(next += std::chrono::milliseconds(1000 / kFramesPerSecond));
    }
  };
  while (!std::ranges::all_of(players, &Player::InRoom)) run(1, false);

  const double cpuBefore = RelayCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  run(seconds, true);
  const double cpu = RelayCpuSeconds() - cpuBefore;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  run(2, false);

  const Tally due{sent.snapshots * (kPlayersPerRoom - 1), sent.calls * (kPlayersPerRoom - 1)};
  fmt::print("{} rooms of {}: {} s of play took {:.1f} s\n", rooms, kPlayersPerRoom, seconds, took.count());
  fmt::print("calls: {} of {}; snapshots: {} of {}\n", received.calls, due.calls, received.snapshots, due.snapshots);
  fmt::print("relay: {:.0f}% of a core, {:.2f} µs a forwarded message\n", 100 * cpu / took.count(),
             1e6 * cpu / (received.calls + received.snapshots));
  return received.calls == due.calls ? 0 : 1;
}

}  // namespace
}  // namespace zd

int main(int argc, char** argv) {
  int rooms = 40, seconds = 5;
  CLI::App app("Plays full rooms through the relay, and measures what it costs");
  app.option_defaults()->always_capture_default();
  app.add_option("ROOMS", rooms, "How many rooms play")->check(CLI::Range(1, 200));
  app.add_option("SECONDS", seconds, "For how long")->check(CLI::Range(1, 600));
  CLI11_PARSE(app, argc, argv);
  zd::AllowManySockets();
  return zd::Measure(rooms, seconds);
}
