// Loads the relay with full rooms over loopback, and reports the CPU time that it takes for each forwarded message and
// how late the calls arrive. With --flood, a stranger at the same time sends it junk from one address of its own.
// Exits with 1 if a reliable call was lost or a player was dropped.

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>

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

using Clock = std::chrono::steady_clock;

struct Tally {
  long snapshots = 0;
  long calls = 0;
  std::vector<double> lateness;  // Of each call received, in milliseconds.
};

/// A call's arguments: the time it was sent, so that its receivers can tell how long it took.
Bytes SentAt() {
  const std::int64_t now = Clock::now().time_since_epoch().count();
  Bytes bytes(sizeof now);
  std::memcpy(bytes.data(), &now, sizeof now);
  return bytes;
}

double MillisecondsSince(ByteView sentAt) {
  std::int64_t then = 0;
  if (sentAt.size() == sizeof then) std::memcpy(&then, sentAt.data(), sizeof then);
  return std::chrono::duration<double, std::milli>(Clock::now() - Clock::time_point(Clock::duration(then))).count();
}

/// Random datagrams at a steady rate from one loopback address that is in no room; one in fifty is large. It runs in a
/// process of its own, so that the relay's share of this one stays its own.
[[noreturn]] void Flood(std::uint16_t port, int perSecond) {
  const int sender = socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in from{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK + 7)}};
  const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  bind(sender, reinterpret_cast<const sockaddr*>(&from), sizeof from);
  std::minstd_rand random(7);
  std::vector<std::uint8_t> junk(64 << 10);
  std::ranges::generate(junk, [&] { return static_cast<std::uint8_t>(random()); });
  auto next = Clock::now();
  for (;;) {
    const std::size_t size = random() % 50 == 0 ? 1500 + random() % (63 << 10) : 1 + random() % 1400;
    const std::size_t start = random() % (junk.size() - size + 1);
    sendto(sender, junk.data() + start, size, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    std::this_thread::sleep_until(next += std::chrono::microseconds(1'000'000 / perSecond));
  }
}

/// The flooding process, ended with the scope.
class Flooder {
 public:
  Flooder(std::uint16_t port, int perSecond) : child_(perSecond > 0 ? fork() : -1) {
    if (child_ == 0) Flood(port, perSecond);
  }
  Flooder(const Flooder&) = delete;
  ~Flooder() {
    if (child_ <= 0) return;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }

 private:
  pid_t child_;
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
        if (const auto* call = std::get_if<wire::Invoke>(&event)) {
          ++received.calls;
          received.lateness.push_back(MillisecondsSince(call->arguments));
        }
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
      Send(wire::Invoke{0, view_, To::All, "SwitchWeaponHand", SentAt()});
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

int Measure(int rooms, int seconds, int floodPerSecond) {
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

  received.lateness.clear();
  const double cpuBefore = RelayCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  {
    const Flooder flooder(host.RelayAddress().port, floodPerSecond);
    run(seconds, true);
  }
  const double cpu = RelayCpuSeconds() - cpuBefore;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  run(2, false);

  const Tally due{sent.snapshots * (kPlayersPerRoom - 1), sent.calls * (kPlayersPerRoom - 1)};
  fmt::print("{} rooms of {}: {} s of play took {:.1f} s\n", rooms, kPlayersPerRoom, seconds, took.count());
  fmt::print("calls: {} of {}; snapshots: {} of {}\n", received.calls, due.calls, received.snapshots, due.snapshots);
  fmt::print("relay: {:.0f}% of a core, {:.2f} µs a forwarded message\n", 100 * cpu / took.count(),
             1e6 * cpu / (received.calls + received.snapshots));
  std::vector<double>& lateness = received.lateness;
  std::ranges::sort(lateness);
  if (!lateness.empty()) {
    fmt::print("a call's way from sender to receiver: median {:.1f} ms, 99th percentile {:.1f} ms, worst {:.1f} ms\n",
               lateness[lateness.size() / 2], lateness[lateness.size() * 99 / 100], lateness.back());
  }
  return received.calls == due.calls ? 0 : 1;
}

}  // namespace
}  // namespace zd

int main(int argc, char** argv) {
  int rooms = 40, seconds = 5, flood = 0;
  CLI::App app("Plays full rooms through the relay, and measures what it costs");
  app.option_defaults()->always_capture_default();
  app.add_option("ROOMS", rooms, "How many rooms play")->check(CLI::Range(1, 200));
  app.add_option("SECONDS", seconds, "For how long")->check(CLI::Range(1, 600));
  app.add_option("--flood", flood, "Junk datagrams a second from a stranger's address")->check(CLI::Range(0, 100000));
  CLI11_PARSE(app, argc, argv);
  zd::AllowManySockets();
  return zd::Measure(rooms, seconds, flood);
}
