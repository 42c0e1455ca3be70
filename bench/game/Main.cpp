// What the real scenes cost: pictures at 1280x720 with the whole interface, frames without them, memory and traffic.

#include <sys/resource.h>

#include <chrono>

#include "content/scenes/GameCatalog.h"
#include "harness/Hunt.h"
#include "harness/Royale.h"
#include "harness/Skirmish.h"
#include "platform/render/gl/Offscreen.h"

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

void Report(std::string_view what, double figure, double target, std::string_view unit) {
  fmt::print("{:<58}{:8.1f} {:<5} target {:>4}{}\n", what, figure, unit, target, figure > target ? "  MISSED" : "");
}

/// The first client's frames, drawn, in ms and in ascending order. `act` runs before each.
std::vector<double> TimePictures(
    Rig& rig, const std::function<void()>& act = [] {}) {
  Offscreen screen;
  Client& client = *rig.Clients().front();
  screen.Draw(client);  // Compiles the shaders and uploads the meshes.
  std::vector<double> times;
  for (int i = 0; i < kPictures; ++i) {
    act();
    const double share = Milliseconds([&] { rig.Step(); }) / rig.Clients().size();
    times.push_back(share + Milliseconds([&] { screen.Draw(client); }));
  }
  std::ranges::sort(times);
  return times;
}

/// It comes first, while the process has built nothing and held nothing else.
void MeasureOnePlayer() {
  Rig rig(GameCatalog());
  Royale match(rig, 1, "Solo", 1);
  Report("From START to standing on the island, without waits", Milliseconds([&] { match.Enter(); }) / 1000, 2, "s");
  match.PlayUntilAboard();
  rig.Run(4);
  Report("From the aeroplane, median frame", TimePictures(rig)[kPictures / 2], 20, "ms");
  match.PlayUntilLanded();
  TimePictures(rig);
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
  const std::vector<double> times = TimePictures(rig, fight);
  Report("24 fighting in a hamlet, Medium, median frame", times[kPictures / 2], 20, "ms");
  Report("24 fighting in a hamlet, Medium, 99th percentile", times[kPictures * 99 / 100], 33, "ms");
}

void MeasureHunters() {
  Rig rig(GameCatalog());
  Hunt hunt(rig, 10);
  hunt.Enter([](Rig& on, ScriptedPlayer& player) { PressStart(on, player, "VorezodUred"); });
  hunt.AwaitRound(1);
  Report("Ten in Vorezod Ured with their lights on, median frame", TimePictures(rig)[kPictures / 2], 25, "ms");
}

}  // namespace
}  // namespace zd

int main() {
  zd::MeasureOnePlayer();
  zd::MeasureFullRoom();
  zd::MeasureHunters();
}
