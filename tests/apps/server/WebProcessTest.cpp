/*
 * Runs the web server as a real process and talks to it through the game's own HTTP client. Fetch
 * turns a transfer that advances by frames into a blocking call, so each test reads as a plain
 * list of requests and answers. One test covers the scripts and the download, one kills the server
 * again and again over the same data folder, and one goes through HTTPS.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <thread>

#include "apps/server/ServerProcess.h"
#include "common/Expansion.h"
#include "harness/TemporaryFolder.h"
#include "platform/http/Http.h"
#include "platform/http/Transfer.h"

namespace zd {
namespace {

using namespace std::chrono_literals;

std::shared_ptr<const Transfer> Fetch(const std::string& address, const std::filesystem::path& file = {},
                                      const std::string& trusted = {}) {
  Http http(MakeCurlBackend(trusted));
  const auto transfer = http.Download(address, file);
  // At 2 ms a frame, 5000 frames give a transfer at least 10 s before the test fails.
  for (int frame = 0; frame < 5000 && !transfer->IsDone(); ++frame) {
    http.Run(Phase::Receive);
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_TRUE(transfer->IsDone());
  return transfer;
}

// Reads two lines of the server's output, so it can be called only once for each server.
std::string ReadWebAddress(ServerProcess& server, std::string_view scheme) {
  server.ReadPort();  // The relay's.
  return fmt::format("{}://127.0.0.1:{}", scheme, server.ReadPort());
}

TEST(WebProcess, ServesScriptsAndTheExpansionFile) {
  const TemporaryFolder data;
  ServerProcess server({"--relay-port", "0", "--web-port", "0", "--data", data.Path().c_str()});
  const std::string base = ReadWebAddress(server, "http");
  // The name decodes to "A &b", so a space and an ampersand have to survive the query string. The
  // name is free now and taken once the sign-up below has been answered.
  const std::string check = "/gamedata/CheckName.php?name=A%20%26b";
  EXPECT_EQ(Fetch(base + check)->Text(), "new");
  EXPECT_EQ(Fetch(base + "/gamedata/CheckName.php")->Error(), "HTTP status 400");
  // The server's store lies in the data folder but must not be served from there.
  EXPECT_EQ(Fetch(base + "/server.sqlite")->Error(), "HTTP status 404");
  EXPECT_NE(Fetch("file:///etc/hostname")->Error(), "");

  // The inner request answers with the address of the expansion file, and the outer one downloads
  // that address to disk.
  const auto download = Fetch(Fetch(base + "/game/1.php")->Text(), data.Path() / "main.obb");
  EXPECT_EQ(download->BytesExpected(), file_size(data.Path() / "main.obb"));
  EXPECT_TRUE(Expansion::Read(data.Path() / "main.obb"));

  Fetch(base + "/gamedata/writenewplayer.php?name=%22A%20%26b%22&gender=%22Male%22");
  EXPECT_EQ(Fetch(base + check)->Text(), "taken");
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST(WebProcess, KillsInTheMiddleOfWritesLoseNothingThatWasAnswered) {
  const TemporaryFolder data;
  const std::vector<const char*> arguments{"--relay-port", "0", "--web-port", "0", "--data", data.Path().c_str()};
  std::vector<std::string> accounts;
  std::map<std::string, std::string> friendOfId;
  std::minstd_rand random(1);
  for (int life = 0; life < 8; ++life) {
    ServerProcess server(arguments);
    const std::string base = ReadWebAddress(server, "http");
    const auto answered = [&](const std::string& script) { return Fetch(base + script)->Error().empty(); };
    const auto signUp = [&](const std::string& name) -> std::string {
      // The name is recorded only after the server has answered, since a request that the kill cut
      // off may or may not have been stored.
      if (!answered("/gamedata/writenewplayer.php?gender=%22Male%22&name=%22" + name + "%22")) return {};
      accounts.push_back(name);
      return Fetch(base + "/FriendSystem/GetId.php?id=" + name)->Text();
    };
    const auto makeFriends = [&](int pair) {
      const std::string asker = fmt::format("A{}x{}", life, pair), asked = fmt::format("B{}x{}", life, pair);
      const std::string askersId = signUp(asker), askedsId = signUp(asked);
      if (!answered("/FriendSystem/SendRequest.php?to=" + asked + "&from=" + askersId) ||
          !answered("/FriendSystem/AcceptRequest.php?from=" + asker + "&to=" + askedsId))
        return false;
      // Friendship is checked from both sides: the asker's id must list the asked, and the other
      // way round.
      friendOfId.insert({{askersId, asked}, {askedsId, asker}});
      return true;
    };
    // The first pair is made before the killer starts, so each life leaves at least one complete
    // friendship to check.
    ASSERT_TRUE(makeFriends(0));
    // The kill comes less than 50 ms after the first pair. The thread is declared after the
    // server, so it is joined before the server is destroyed.
    const std::jthread killer([&server, delay = std::chrono::microseconds(random() % 50'000)] {
      std::this_thread::sleep_for(delay);
      server.Stop(SIGKILL);
    });
    // The loop normally ends at the first request that the dead server leaves unanswered, and
    // after pair 99 at the latest.
    for (int pair = 1; pair < 100 && makeFriends(pair);) ++pair;
  }

  // A ninth server opens the folder that eight kills have left behind.
  ServerProcess server(arguments);
  const std::string base = ReadWebAddress(server, "http");
  for (const std::string& name : accounts)
    EXPECT_EQ(Fetch(base + "/gamedata/CheckName.php?name=" + name)->Text(), "taken") << name;
  for (const auto& [id, name] : friendOfId)
    EXPECT_NE(Fetch(base + "/FriendSystem/GetFriends.php?id=" + id)->Text().find(name), std::string::npos) << name;
}

TEST(WebProcess, SpeaksHttpsToAClientThatTrustsItsCertificate) {
  const TemporaryFolder data;
  const std::string certificate = data.Path() / "cert.pem", config = data.Path() / "server.toml";
  const std::string makeCertificate = fmt::format(
      "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=test "
      "-addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem 2>/dev/null",
      data.Path().string());
  ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the server starts.
  std::ofstream(config) << "minimum_version = 7\ncertificate = 'cert.pem'\nkey = 'key.pem'\n";

  ServerProcess server({"--relay-port", "0", "--web-port", "0", "--data", "", "--config", config.c_str()});
  const std::string base = ReadWebAddress(server, "https");
  // The 7 is the minimum_version from the configuration above.
  EXPECT_TRUE(Fetch(base + "/game/datatwo.php", {}, certificate)->Text().starts_with("7✢"));
  EXPECT_TRUE(Fetch(base + "/game/1.php", {}, certificate)->Text().starts_with(base));
  // Without the certificate to trust, the same request must fail, and fail for that reason.
  EXPECT_NE(Fetch(base + "/game/datatwo.php")->Error().find("certificate"), std::string::npos);
}

}  // namespace
}  // namespace zd
