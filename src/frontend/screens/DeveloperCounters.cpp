/*
 * Feeds two readouts from timers. The frame rate is measured in each frame but written only twice
 * a second, and the player counts refresh every five seconds once the panel is open.
 */
#include "frontend/screens/DeveloperCounters.h"

#include "common/Keys.h"
#include "platform/device/Device.h"
#include "platform/net/Network.h"
#include "platform/scene/Client.h"
#include "platform/ui/Label.h"

namespace zd {

void KnFPS::Start() {
  timers.Every(1, 0.5f, "yy", [this] { Self().Get<Label>().text = std::to_string(meter_.WholePerSecond()); });
}

void KnFPS::Update() { meter_.Measure(GetClient().clock); }

void aaaaaaa::Start() {
  constexpr float kSettled = 5;
  timers.After(kSettled, "Collgc", [this] { GetClient().Get<Device>().ReclaimMemory(); });
}

void aaaaaaa::ShowState() {
  constexpr int kTapsToShow = 11;
  // An exact comparison, so the eleventh tap starts the timer once and a twelfth does nothing.
  if (++counttoshow != kTapsToShow) return;
  obkk->SetActive(true);
  timers.Every(0, 5, "ggh", [this] { ggh(); });
}

void aaaaaaa::gg() const {
  if (Show) GetClient().log.Warning("{}", Counts());
}

void aaaaaaa::ggh() {
  if (!obkk) return;
  Prefs& prefs = GetClient().prefs;
  const int online = GetClient().Get<Network>().Counts().online;
  if (online > prefs.Get(keys::MaxBest)) prefs.Set(keys::MaxBest, online);
  kk->text = Counts();
  BestText->text = fmt::format("Best: {}", prefs.Get(keys::MaxBest));
}

std::string aaaaaaa::Counts() const {
  const auto [online, inRooms] = GetClient().Get<Network>().Counts();
  // With 30 online and 12 in rooms, the lobby figure is 18.
  return fmt::format("( Players Online: {} )    ///  {} In Room , /// {} In Lobby", online, inRooms, online - inRooms);
}

}  // namespace zd
