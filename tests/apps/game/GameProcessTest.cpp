#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>

#include "common/Keys.h"
#include "common/Scenes.h"
#include "content/scenes/GameCatalog.h"
#include "harness/ChildProcess.h"
#include "harness/Home.h"
#include "platform/render/Screen.h"
#include "platform/storage/PrefsFile.h"
#include "platform/ui/Layout.h"

namespace zd {
namespace {

using namespace std::chrono_literals;

constexpr glm::ivec2 kSize{640, 360};

/// For each control on the way into a match, the xdotool commands that click it. A windowless game is played to learn
/// where they are.
std::map<std::string, std::string> LearnClicks() {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = PlayerOf(rig.AddClient());
  player.client.Get<Screen>().size = kSize;
  player.client.LoadScene(scenes::kStart);
  std::map<std::string, std::string> clicks;
  for (const std::string control : {"Nickname", "SIGN UP", "Start", "BattleRoyale"}) {
    rig.Await(
        control, [&] { return player.CanPress(control); }, 60);
    rig.Run(1);
    const glm::ivec2 point = ScreenRect(*player.client.scene.Find(control)).Center();
    clicks[control] = fmt::format("mousemove {} {} click 1", point.x, point.y);
    Press(rig, player, control);
    if (control == "Nickname") player.Type("Twin");
  }
  return clicks;
}

/// The first value that the query finds in the store of the game's own web server, or "".
std::string AskServer(const std::filesystem::path& data, const char* query) {
  const std::string file = data / "server" / "server.sqlite";
  // Before the log exists, a reader could lock the server out of its new store.
  if (!std::filesystem::exists(file + "-wal")) return {};
  std::string value;
  sqlite3* database = nullptr;
  sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  const auto keep = [](void* into, int, char** values, char**) {
    *static_cast<std::string*>(into) = values[0];
    return 1;
  };
  sqlite3_exec(database, query, keep, &value, nullptr);
  sqlite3_close(database);
  return value;
}

/// Repeats the gestures until the query finds something, and returns that. They slow down with each try, since a busy
/// machine may take any time over a frame.
std::string RepeatUntilFound(const std::vector<std::string>& gestures, const std::filesystem::path& data,
                             const char* query) {
  const auto deadline = std::chrono::steady_clock::now() + 5min;
  for (double pause = 0.3; std::chrono::steady_clock::now() < deadline; pause = std::min(pause * 1.1, 3.0)) {
    for (const std::string& gesture : gestures) {
      if (std::string found = AskServer(data, query); !found.empty()) return found;
      if (std::system(fmt::format("xdotool {} && sleep {:.2f}", gesture, pause).c_str()) != 0) return {};
    }
  }
  return {};
}

TEST(GameProcess, GoesFromAnEmptyFolderIntoAMatchByMouseAndKeysAndKeepsTheProfileThroughAKill) {
  auto clicks = LearnClicks();
  const std::string size = fmt::format("{}x{}", kSize.x, kSize.y), screen = size + "x24";
  // The window fills the screen, so its pixels are the screen's.
  ChildProcess display("Xvfb", {"-displayfd", "1", "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset"});
  const std::string number = display.ReadLine();
  ASSERT_NE(number, "") << "Xvfb did not start";
  setenv("DISPLAY", fmt::format(":{}", std::stoi(number)).c_str(), true);
  setenv("SDL_VIDEODRIVER", "x11", true);
  setenv("ALSOFT_DRIVERS", "null", true);

  const TemporaryFolder data;
  ChildProcess game(GAME_PROGRAM, {"--data", data.Path().c_str(), "--size", size.c_str()});
  const std::string name =
      RepeatUntilFound({clicks["Nickname"], "key --repeat 8 BackSpace", "type Newcomer", clicks["SIGN UP"]},
                       data.Path(), "SELECT name FROM accounts");
  ASSERT_NE(name, "") << "Nobody signed up";
  // Only an avatar that stands in a match reports a room.
  const std::string room = RepeatUntilFound({clicks["Start"], clicks["BattleRoyale"]}, data.Path(),
                                            "SELECT place FROM accounts WHERE place != 'LOBBY'");
  EXPECT_TRUE(room.starts_with(name) || room == web::kPlaying) << room;

  EXPECT_EQ(game.Stop(SIGKILL), SIGKILL) << "The game had ended by itself";
  EXPECT_EQ(PrefsFile::Open(data.Path()).file->Committed().Get(keys::PlayerName), name);
  display.Stop(SIGTERM);
}

}  // namespace
}  // namespace zd
