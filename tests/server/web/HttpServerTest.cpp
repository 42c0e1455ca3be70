#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "harness/TemporaryFolder.h"
#include "server/web/HttpServer.h"

namespace zd::web {
namespace {

/// A client's connection from 127.0.0.1.
class Connection {
 public:
  explicit Connection(std::uint16_t port) {
    const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
  }
  Connection(const Connection&) = delete;
  ~Connection() { close(socket_); }

  void Send(std::string_view text) const { EXPECT_EQ(write(socket_, text.data(), text.size()), ssize_t(text.size())); }

  /// The status line of the reply, or empty if the server closed the connection or said nothing in time.
  std::string StatusLine(int milliseconds = 5000) const {
    std::string reply;
    pollfd readable{.fd = socket_, .events = POLLIN};
    while (reply.find("\r\n") == std::string::npos && poll(&readable, 1, milliseconds) == 1) {
      char buffer[512];
      const ssize_t count = read(socket_, buffer, sizeof buffer);
      if (count <= 0) break;
      reply.append(buffer, count);
    }
    return reply.substr(0, reply.find("\r\n"));
  }

  bool connected() const { return connected_; }

  /// Whether the server has closed it, by what it reads within a short wait.
  bool IsClosed() const {
    pollfd readable{.fd = socket_, .events = POLLIN};
    char byte;
    return poll(&readable, 1, 200) == 1 && read(socket_, &byte, 1) <= 0;
  }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  bool connected_ = false;
};

constexpr std::string_view kRequest = "GET /gamedata/CheckName.php?name=Ann HTTP/1.1\r\nHost: test\r\n\r\n";
constexpr int kBound = 128;

class HttpServerTest : public testing::Test {
 protected:
  HttpServerTest() {
    auto started = HttpServer::Start({"127.0.0.1", 0},
                                     std::make_unique<Site>(Config{}, folder.Path() / "db", [](const std::string&) {}));
    server = std::move(std::get<std::unique_ptr<HttpServer>>(started));
    const std::string& address = server->Address();
    port = std::stoi(address.substr(address.rfind(':') + 1));
  }

  TemporaryFolder folder;
  std::unique_ptr<HttpServer> server;
  std::uint16_t port = 0;
};

TEST_F(HttpServerTest, IdleConnectionsOfAnAddressGiveWayToANewRequestFromIt) {
  // Games behind one shared address, each holding its connection open between requests.
  std::vector<std::unique_ptr<Connection>> games;
  for (int i = 0; i < kBound; ++i) {
    games.push_back(std::make_unique<Connection>(port));
    games.back()->Send(kRequest);
    ASSERT_EQ(games.back()->StatusLine(), "HTTP/1.1 200 OK") << i;
  }
  for (int newcomer = 0; newcomer < 3; ++newcomer) {
    const Connection another(port);
    another.Send(kRequest);
    EXPECT_EQ(another.StatusLine(), "HTTP/1.1 200 OK") << newcomer;
  }
}

TEST_F(HttpServerTest, ConnectionsThatNeverFinishARequestAreBoundedForAnAddress) {
  std::vector<std::unique_ptr<Connection>> flood;
  for (int i = 0; i < kBound; ++i) {
    flood.push_back(std::make_unique<Connection>(port));
    flood.back()->Send("GET / HTTP/1.1\r\n");
  }
  // All of them are taken in, to the last, before the next is turned away.
  for (const auto& connection : {flood.front().get(), flood.back().get()}) EXPECT_FALSE(connection->IsClosed());
  const Connection refused(port);
  if (refused.connected()) refused.Send(kRequest);
  EXPECT_EQ(refused.StatusLine(), "");
}

}  // namespace
}  // namespace zd::web
