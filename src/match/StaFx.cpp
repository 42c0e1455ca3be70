/*
 * Hands the network calls that concern the whole match to the local avatar, in the order in which
 * they arrived. The handlers queue their orders through Pass, and Update runs the queue once the
 * avatar and its CameraOregnal exist.
 */
#include "match/StaFx.h"

#include "player/LocalPlayer.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {

void StaFx::Awake() {
  if (IsHuntersMode) return ListenForHunters();
  View().On(calls::StartFX, *this,
            [this](bool) { Pass([](PlayerSettingScriptNow& gg) { gg.startCount.CallAboard(); }); });
}

void StaFx::ListenForHunters() {
  View().On(calls::StartVoteMap, *this,
            [this](bool) { Pass([](PlayerSettingScriptNow& gg) { gg.huntersStart.DoVoteMap(); }); });
  View().On(calls::StartHuntersMode, *this, [this](bool started, int map) {
    Pass([=](PlayerSettingScriptNow& gg) { gg.huntersStart.DoThatForStartPlatHuntersMode(started, map); });
  });
  for (const int round : {2, 3}) {
    // The round is captured by value, because the handler outlives the loop.
    View().On(round == 2 ? calls::GoGameRound2 : calls::GoGameRound3, *this, [this, round](bool, int winner) {
      Pass([=](PlayerSettingScriptNow& gg) { gg.huntersRounds.DoGoGameRound(round, winner); });
    });
  }
  View().On(calls::GoGameEnd, *this, [this](bool, int winner) {
    Pass([=](PlayerSettingScriptNow& gg) { gg.huntersRounds.DoGoGameEnd(winner); });
  });
}

void StaFx::Pass(Order order) {
  waiting_.push_back(std::move(order));
  Update();
}

void StaFx::Update() {
  if (waiting_.empty()) return;
  const auto& gg = GetClient().Get<LocalPlayer>().LocalPlayerInstance;
  if (!gg || !gg->CameraOregnal) return;
  // The queue is emptied before the orders run, so one that queues another does not change the
  // list being walked.
  for (const Order& order : std::exchange(waiting_, {})) order(*gg);
}

}  // namespace zd
