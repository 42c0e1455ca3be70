#include "match/StaFx.h"

#include "player/LocalPlayer.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {

void StaFx::Awake() {
  View().On(calls::StartFX, *this,
            [this](bool) { Pass([](PlayerSettingScriptNow& gg) { gg.startCount.CallAboard(); }); });
}

void StaFx::Pass(Order order) {
  waiting_.push_back(std::move(order));
  Update();
}

void StaFx::Update() {
  if (waiting_.empty()) return;
  const auto& gg = GetClient().Get<LocalPlayer>().LocalPlayerInstance;
  if (!gg || !gg->CameraOregnal) return;
  for (const Order& order : std::exchange(waiting_, {})) order(*gg);
}

}  // namespace zd
