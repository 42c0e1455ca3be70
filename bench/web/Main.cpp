// web-bench [CLIENTS [SECONDS]]: every client polls the web server once a second over a connection of its own.

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "server/host/ServerHost.h"

namespace zd {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kThreads = 8;

/// One player in the lobby.
class Poller {
 public:
  Poller(int number, std::uint16_t port) : name_(fmt::format("Player{}", number)) {
    // Each comes from a loopback address of its own, as the server limits the connections of one address.
    const sockaddr_in from{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK + 1 + number)}};
    const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
      throw std::runtime_error("Cannot connect");
    }
    Get(fmt::format("{}?name=%22{}%22&gender=%22Male%22", web::kWriteNewPlayer, name_));
    Get(fmt::format("{}?me={}&another=party", web::kCreateNewLobby, name_));
    id_ = Get(fmt::format("{}?id={}", web::kGetId, name_));
  }
  Poller(const Poller&) = delete;
  ~Poller() { close(socket_); }

  /// One turn in five writes.
  void Poll(int turn) const {
    const std::array targets{fmt::format("{}?id={}", web::kCheckMyLobbyForMaster, name_),
                             fmt::format("{}?id={}", web::kGetLobbyRequest, id_),
                             fmt::format("{}?id={}", web::kGetFriends, id_), std::string(web::kChat),
                             fmt::format("{}?name=%22{}%22&messege=%22hello%22", web::kSendMessege, name_)};
    Get(targets[turn % targets.size()]);
  }

 private:
  std::string Get(const std::string& target) const {
    const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: bench\r\n\r\n", target);
    if (write(socket_, request.data(), request.size()) < 0) throw std::runtime_error("Cannot send");
    constexpr std::string_view kLength = "Content-Length: ", kEndOfHeaders = "\r\n\r\n";
    for (std::string reply;;) {
      char buffer[4096];
      const ssize_t count = read(socket_, buffer, sizeof buffer);
      if (count <= 0) throw std::runtime_error("No reply");
      const std::size_t headers = reply.append(buffer, count).find(kEndOfHeaders);
      if (headers == std::string::npos) continue;
      if (!reply.starts_with("HTTP/1.1 200")) throw std::runtime_error(reply);
      const std::string body = reply.substr(headers + kEndOfHeaders.size());
      if (body.size() >= std::stoul(reply.substr(reply.find(kLength) + kLength.size()))) return body;
    }
  }

  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  std::string name_, id_;
};

/// Each request's time in milliseconds, counted from when it was due, in rising order.
std::vector<double> Measure(std::uint16_t port, int clients, int seconds) {
  std::vector<std::unique_ptr<Poller>> pollers;
  for (int i = 0; i < clients; ++i) pollers.push_back(std::make_unique<Poller>(i, port));
  std::vector<double> times(clients * seconds);
  const Clock::time_point start = Clock::now();
  const auto work = [&](int first) {
    for (int turn = first; turn < std::ssize(times); turn += kThreads) {
      const Clock::time_point due = start + std::chrono::microseconds(1'000'000LL * turn / clients);
      std::this_thread::sleep_until(due);
      pollers[turn % clients]->Poll(turn + turn / clients);
      times[turn] = std::chrono::duration<double, std::milli>(Clock::now() - due).count();
    }
  };
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i) threads.emplace_back(work, i);
  threads.clear();
  std::ranges::sort(times);
  return times;
}

}  // namespace
}  // namespace zd

int main(int argc, char** argv) {
  int clients = 1000, seconds = 5;
  CLI::App app("Polls the web server as players in the lobby do, and times the replies");
  app.option_defaults()->always_capture_default();
  app.add_option("CLIENTS", clients, "How many players poll")->check(CLI::Range(1, 20000));
  app.add_option("SECONDS", seconds, "For how long")->check(CLI::Range(1, 600));
  CLI11_PARSE(app, argc, argv);
  zd::AllowManySockets();
  const auto data = std::filesystem::temp_directory_path() / fmt::format("zandrift-web-bench-{}", getpid());
  const auto host = std::get<zd::ServerHost>(zd::ServerHost::Start({.dataFolder = data}));
  const std::string& address = host.WebAddress();
  const std::vector<double> times = zd::Measure(std::stoi(address.substr(address.rfind(':') + 1)), clients, seconds);
  remove_all(data);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("{} clients, {} requests: median {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms\n", clients, times.size(),
             times[times.size() / 2], times[times.size() * 99 / 100], times.back());
  fmt::print("peak memory, with the relay and the clients: {:.1f} MB\n", usage.ru_maxrss / 1024.0);
}
