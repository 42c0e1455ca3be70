// What the real scenes cost: pictures at 1280x720 with the whole interface, frames without them, memory and traffic.

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "content/scenes/GameCatalog.h"
#include "harness/Hunt.h"
#include "harness/Royale.h"
#include "harness/Skirmish.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Terrain.h"
#include "platform/render/gl/Offscreen.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

constexpr int kPlayers = 24;
constexpr int kPictures = 300;
constexpr int kBlindFrames = 1000;

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// Wall time, and this thread's own time: in a software driver the vertices are worked out on this thread and the
/// pixels on others, so the second shows what the draws themselves cost even while other work shares the machine.
struct Frames {
  std::vector<double> wall, own;  ///< In ms, each in ascending order.

  static double Median(const std::vector<double>& times) { return times[times.size() / 2]; }
  double Percentile99() const { return wall[wall.size() * 99 / 100]; }
};

/// A figure, its target, and for a frame its multiple of the same run's reference frame, which is what compares
/// between machines.
struct Figure {
  std::string what;
  double value, target;
  std::string unit;
  bool isFrame = false;
  double own = 0;  ///< For a median frame, the drawing thread's own time.
};

std::vector<Figure> figures;
double referenceFrame = 0;
/// Where the last picture of each timed series is saved; empty for nowhere.
std::filesystem::path shots;

void SaveShot(Offscreen& screen, Client& client, std::string_view name) {
  if (shots.empty()) return;
  std::filesystem::create_directories(shots);
  if (!screen.Save(client, shots / fmt::format("{}.png", name))) fmt::print(stderr, "Could not save {}\n", name);
}

void Report(std::string what, double value, double target, std::string unit) {
  figures.push_back({std::move(what), value, target, std::move(unit)});
}

void ReportFrame(std::string what, double milliseconds, double target, double own = 0) {
  figures.push_back({std::move(what), milliseconds, target, "ms", true, own});
}

void ReportMedian(std::string what, const Frames& frames, double target) {
  ReportFrame(std::move(what), frames.Median(frames.wall), target, frames.Median(frames.own));
}

void PrintFigures() {
  const char* threads = std::getenv("LP_NUM_THREADS");
  fmt::print(
      "Drawing threads: {}. Frames are also given as multiples of the reference frame, {:.1f} ms, and with\n"
      "the drawing thread's own time.\n",
      threads ? threads : "as many as cores", referenceFrame);
  for (const Figure& figure : figures) {
    const std::string multiple =
        figure.isFrame && referenceFrame > 0 ? fmt::format("x{:.2f}", figure.value / referenceFrame) : "";
    const std::string own = figure.own > 0 ? fmt::format("own {:4.1f}", figure.own) : "";
    fmt::print("{:<58}{:8.1f} {:<5}{:>7}{:>10}  target {:>4}{}\n", figure.what, figure.value, figure.unit, multiple,
               own, figure.target, figure.value > figure.target ? "  MISSED" : "");
  }
}

/// The first client's frames, drawn, with its share of the step before each. `act` runs before each.
Frames TimePictures(
    Rig& rig, std::string_view shot, const std::function<void()>& act = [] {}) {
  Offscreen screen;
  Client& client = *rig.Clients().front();
  screen.Draw(client);  // Compiles the shaders and uploads the meshes.
  Frames frames;
  for (int i = 0; i < kPictures; ++i) {
    act();
    const double clients = rig.Clients().size();
    const double stepStart = ThreadMilliseconds();
    const double share = Milliseconds([&] { rig.Step(); }) / clients;
    const double drawStart = ThreadMilliseconds();
    frames.wall.push_back(share + Milliseconds([&] { screen.Draw(client); }));
    frames.own.push_back((drawStart - stepStart) / clients + ThreadMilliseconds() - drawStart);
  }
  SaveShot(screen, client, shot);  // After the series, when whatever is kept between pictures is in use.
  std::ranges::sort(frames.wall);
  std::ranges::sort(frames.own);
  return frames;
}

/// The watcher's own camera with only the ground, the sea and the sky: the interface, every other mesh, plant,
/// lamp, line and particle is switched off while it is timed, then switched back on.
double TimeReference(ScriptedPlayer& watcher) {
  Client& client = watcher.client;
  std::vector<Component*> switchedOff;
  const auto switchOff = [&](Component& component) {
    if (!component.IsEnabled()) return;
    component.SetEnabled(false);
    switchedOff.push_back(&component);
  };
  Scene& scene = client.scene;
  scene.ForEach<MeshRenderer>([&](MeshRenderer& mesh) {
    if (mesh.Self().Name() != "Sea") switchOff(mesh);
  });
  scene.ForEach<Terrain>([&](Terrain& terrain) {
    if (terrain.Self().Name() != "Ground") switchOff(terrain);
  });
  scene.ForEach<Light>([&](Light& light) {
    if (light.kind != Light::Kind::Directional) switchOff(light);
  });
  scene.ForEach<LineRenderer>(switchOff);
  scene.ForEach<ParticleSystem>(switchOff);
  Object& hud = *watcher.Avatar().hud.MiniMap->Parent();
  const bool hudShown = hud.IsActiveSelf();
  hud.SetActive(false);

  Offscreen screen;
  screen.Draw(client);
  SaveShot(screen, client, "reference");
  std::vector<double> times;
  for (int i = 0; i < kPictures; ++i) times.push_back(Milliseconds([&] { screen.Draw(client); }));
  std::ranges::sort(times);

  hud.SetActive(hudShown);
  for (Component* component : switchedOff) component->SetEnabled(true);
  return times[kPictures / 2];
}

/// It comes first, while the process has built nothing and held nothing else.
void MeasureOnePlayer() {
  Rig rig(GameCatalog());
  Royale match(rig, 1, "Solo", 1);
  Report("From START to standing on the island, without waits", Milliseconds([&] { match.Enter(); }) / 1000, 2, "s");
  match.PlayUntilAboard();
  rig.Run(4);
  ReportMedian("From the aeroplane, median frame", TimePictures(rig, "aeroplane"), 20);
  match.PlayUntilLanded();
  TimePictures(rig, "landed");
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Report("Peak memory of a drawing client with both servers", usage.ru_maxrss / 1024.0, 500, "MB");
}

void MeasureFullRoom() {
  Rig rig(GameCatalog());
  Royale match(rig, kPlayers, "Solo", 1);
  match.Enter();
  match.PlayUntilAboard();
  match.PlayUntilLanded();
  Random random(1);
  const auto anywhere = [&] { return OnStreet(random.Float(-70, 0), random.Float(-8, 8)); };
  for (const Royale::Entrant& entrant : match.entrants) {
    entrant.player->Place(anywhere());
    Give(*entrant.player, {"M416", "5.56mm", "5.56mm", "5.56mm", "5.56mm", "5.56mm", "5.56mm"});
    Press(rig, *entrant.player, "Slot1");
  }
  ScriptedPlayer& watcher = *match.entrants.front().player;
  watcher.Place(OnStreet(-85), OnStreet(0));
  // All but the watcher run about and shoot whoever crosses their sights, and nobody is allowed to fall.
  const auto fight = [&] {
    for (const Royale::Entrant& entrant : match.entrants) {
      entrant.player->Avatar().Health = 1;
      if (entrant.player != &watcher && !entrant.player->IsWalking()) entrant.player->WalkTo(anywhere());
    }
  };

  const std::size_t bytesBefore = rig.BytesReceivedBy(watcher.client);
  const double blind = Milliseconds([&] {
    for (int i = 0; i < kBlindFrames; ++i) fight(), rig.Step();
  });
  const double bytes = rig.BytesReceivedBy(watcher.client) - bytesBefore;
  Report("24 fighting, a client's frame without drawing", 1000 * blind / kBlindFrames / kPlayers, 150, "µs");
  Report("24 fighting, payload that a client receives", bytes / 1024 / (kBlindFrames * Rig::kFrameSeconds), 25, "KB/s");
  const Frames frames = TimePictures(rig, "hamlet-Medium", fight);
  ReportMedian("24 fighting in a hamlet, Medium, median frame", frames, 25);
  ReportFrame("24 fighting in a hamlet, Medium, 99th percentile", frames.Percentile99(), 33);
  referenceFrame = TimeReference(watcher);
  // Whichever level the sign-up sends a machine to must hold 30 frames a second in this fight.
  Settings& settings = watcher.Avatar().settings;
  for (const auto& [level, name] : {std::pair(Settings::kLow, "Low"), std::pair(Settings::kHigh, "High")}) {
    settings.SetQuality(level);
    ReportMedian(fmt::format("24 fighting in a hamlet, {}, median frame", name),
                 TimePictures(rig, fmt::format("hamlet-{}", name), fight), 33);
  }
  settings.SetQuality(Settings::kMedium);
}

void MeasureHunters() {
  Rig rig(GameCatalog());
  Hunt hunt(rig, 10);
  hunt.Enter([](Rig& on, ScriptedPlayer& player) { PressStart(on, player, "VorezodUred"); });
  hunt.AwaitRound(1);
  ReportMedian("Ten in Vorezod Ured with their lights on, median frame", TimePictures(rig, "hunters"), 12);
}

}  // namespace
}  // namespace zd

int main(int argc, char** argv) {
  CLI::App app("Measures what the real scenes cost, drawn and not, and prints each figure beside its target");
  std::string shots;
  app.add_option("--shots", shots, "Saves the last picture of each timed series in this folder");
  CLI11_PARSE(app, argc, argv);
  zd::shots = shots;
  zd::MeasureOnePlayer();
  zd::MeasureFullRoom();
  zd::MeasureHunters();
  zd::PrintFigures();
}
