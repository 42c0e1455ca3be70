/*
 * Counts a waiting room down to boarding. The master client announces the count once enough
 * players are in, and each owner then counts on his own. At zero the master closes the room and
 * sends StartFX through the StaFx relay, which ends in CallAboard; another client takes this over
 * if no call to board has come. IsStartGame marks the end of the count and GONowToPlane the
 * boarding.
 */
#include "match/StartCount.h"

#include "common/Keys.h"
#include "match/StaFx.h"
#include "match/scenery/ActiveWarBattle.h"
#include "match/scenery/Hidemeso.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

/// Seconds from the end of a count to the order to board and to its repeat: the master's own, and those of another
/// player who has heard nothing from the master by `kMasterGraceSeconds`.
struct Boarding {
  float first, repeat;
};
constexpr Boarding kMastersBoarding{8, 30}, kFallbackBoarding{2, 10};
constexpr float kMasterGraceSeconds = 40;

}  // namespace

// A negative setting counts as 0, and a missing one as 60.
int StartCount::Seconds(const Prefs& prefs) { return std::max(prefs.Get(keys::WaitTimeToStartGame, 60), 0); }

int StartCount::PlayersNeeded(const Prefs& prefs) { return std::max(prefs.Get(keys::CountPlayersToStartGame, 2), 0); }

std::string StartCount::Banner(int secondsLeft) {
  return fmt::format("MATCH STARTS IN <color=#FFFF2AFF>{}</color> s", secondsLeft);
}

void StartCount::SetUp() {
  avatar.View().On(calls::startcounttt, avatar, [this](bool started) {
    // RealyStartCount still holds the old value here, so a repeated call does not light the runway
    // again.
    if (started && !RealyStartCount && avatar.IsMine()) LightTheRunway();
    RealyStartCount = started;
  });
  avatar.timers.Every(0, 1, "CheckStartCount", [this] { CheckStartCount(); });
  if (!avatar.IsMine()) return;

  const Prefs& prefs = avatar.GetClient().prefs;
  time = Seconds(prefs);
  // The comparison counts as 1, so away from the eu server one player fewer is needed: the default
  // of 2 becomes 1.
  NumberPlayertoStartGame = PlayersNeeded(prefs) - (prefs.Get(keys::NameServer) != "eu");
  avatar.hud.ShowBanner("Waiting Players");
  avatar.timers.Every(0, 1, "CounteringTime", [this] { CounteringTime(); });
}

void StartCount::LightTheRunway() {
  const Scene& scene = avatar.GetScene();
  if (auto* lamps = scene.FindFirst<Hidemeso>()) lamps->Whatturnon(Hidemeso::kRunwayLights);
  if (auto* lamps = scene.FindFirst<ActiveWarBattle>()) lamps->ApperWarBattle();
}

void StartCount::CheckStartCount() {
  const Network& net = avatar.Net();
  if (!net.IsMasterClient() || RealyStartCount || avatar.drop.IsStartGame) return;
  if (std::ssize(net.Players()) < NumberPlayertoStartGame) return;
  // Buffered, so that a player who joins later also learns that the count has begun.
  avatar.View().Send(calls::startcounttt, To::AllBuffered, true);
  avatar.timers.Cancel("CheckStartCount");
}

void StartCount::CounteringTime() {
  if (!RealyStartCount) return;
  // From 60 the banner shows 59 down to 1, and the sixtieth tick goes on below. A time of 0 gets
  // there on its first tick.
  if (--time > 0) return avatar.hud.ShowBanner(Banner(time));

  avatar.drop.IsStartGame = true;
  avatar.hud.ShowBanner("Preparing..");
  avatar.timers.Cancel("CounteringTime");
  if (avatar.Net().IsMasterClient()) return StartGameAfter(kMastersBoarding.first, kMastersBoarding.repeat);
  // The 40 s outlast the master's repeat at 30 s, so this client steps in only when neither call
  // has boarded it.
  avatar.timers.After(kMasterGraceSeconds, "IfMasterLeave", [this] {
    if (!avatar.drop.GONowToPlane) StartGameAfter(kFallbackBoarding.first, kFallbackBoarding.repeat);
  });
}

void StartCount::StartGameAfter(float firstSeconds, float secondSeconds) {
  // Hidden and closed before the call goes out, so that nobody joins while the others board.
  avatar.Net().SetRoomVisible(false);
  avatar.Net().SetRoomOpen(false);
  // The second call boards whoever missed the first.
  const auto board = [this] {
    if (auto* relay = avatar.GetScene().FindFirst<StaFx>()) relay->View().Send(calls::StartFX, To::AllBuffered, true);
  };
  avatar.timers.After(firstSeconds, "StartGameAfter5Sec", board);
  avatar.timers.After(secondSeconds, "RepatStartGameAfter5Sec", board);
}

void StartCount::CallAboard() {
  // The repeated call finds the flag set and changes nothing.
  if (std::exchange(avatar.drop.GONowToPlane, true)) return;
  avatar.drop.IsStartGame = true;
  // Boarding overrides a count still running here, which would otherwise write its banner again.
  avatar.timers.Cancel("CounteringTime");
  avatar.hud.ShowBanner("");
}

}  // namespace zd
