/*
 * Opens the font, the preferences, the window and the servers in turn, and returns a text at the
 * first that fails. Only then is the client built, pointed at its servers and run frame by frame
 * until the device asks to quit. During play the client holds the persisted values, which are read
 * from the file once and committed back at intervals.
 */
#include "apps/game/Game.h"

#include <fmt/format.h>

#include <random>

#include "apps/game/FramePacer.h"
#include "content/scenes/GameCatalog.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/render/gl/Renderer.h"
#include "platform/scene/Client.h"
#include "platform/storage/PrefsFile.h"
#include "platform/text/Font.h"
#include "platform/window/Window.h"

namespace zd {
namespace {

/// The stick's thresholds include the frame time: much faster than this, nobody could walk.
constexpr int kHighestFrameRate = 120;
constexpr int kFramesBetweenSaves = 10;

/// Keeps the client's persisted values on disk, and reports a failure once rather than in every frame.
class PrefsKeeper {
 public:
  PrefsKeeper(Client& client, PrefsFile& file) : client_(client), file_(file) { client.prefs = file.Committed(); }

  void Save() {
    // An empty text means success and clears lastProblem_, so a failure that returns after a good
    // save is logged again.
    std::string problem = file_.Commit(client_.prefs);
    if (!problem.empty() && problem != lastProblem_) client_.log.Warning("{}", problem);
    lastProblem_ = std::move(problem);
  }

 private:
  Client& client_;
  PrefsFile& file_;
  std::string lastProblem_;
};

void Play(Client& client, Window& window, PrefsFile& prefsFile) {
  PrefsKeeper prefs(client, prefsFile);
  Renderer renderer;
  Mixer mixer;
  FramePacer pacer;
  client.LoadScene(0);
  const Device& device = client.Get<Device>();
  while (!device.quitRequested) {
    window.Poll(client);
    client.Tick(pacer.Lap());
    mixer.Update(client);
    renderer.Draw(client);
    window.Swap();
    if (client.clock.frameCount % kFramesBetweenSaves == 0) prefs.Save();
    // A target of 0 or less runs at the cap; 60 stays 60, and 144 becomes 120.
    pacer.WaitForNextFrame(device.targetFrameRate > 0 ? std::min(device.targetFrameRate, kHighestFrameRate)
                                                      : kHighestFrameRate);
  }
  // The loop can end up to nine frames after the last save, and their changes would be lost
  // without this one.
  prefs.Save();
}

}  // namespace

std::string RunGame(const GameOptions& options) {
  if (!Font().Loaded()) return fmt::format("Cannot read the font {}", Font::kPath);
  const PrefsFile::Opened prefs = PrefsFile::Open(options.dataFolder);
  if (!prefs.file) return prefs.problem;
  const auto window = Window::Open("Zandrift", options.windowSize);
  if (const auto* problem = std::get_if<std::string>(&window)) return *problem;

  // Declared before the client and so destroyed after it: servers run by this process outlast the
  // client that plays on them.
  const auto servers = Servers::Open(options.servers, options.dataFolder);
  if (const auto* problem = std::get_if<std::string>(&servers)) return *problem;

  Client client(std::random_device{}(), GameCatalog());
  // Opening can yield a file and a problem together; the problem waits here for the first log that
  // can take it.
  if (!prefs.problem.empty()) client.log.Error("{}", prefs.problem);
  client.Get<Device>().UseThisComputer(options.dataFolder);
  std::get<Servers>(servers).Direct(client);
  Play(client, *std::get<0>(window), *prefs.file);
  return {};
}

}  // namespace zd
