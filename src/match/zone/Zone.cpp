/*
 * Tracks whether the player is outside the safe area and turns that into damage, one tick at a
 * time. Entering and leaving set a shared flag, which Hurt reads through IsHurting. Landing also
 * arms timers by which the current master starts the zone and the fall of the population for
 * everyone.
 */
#include "match/zone/Zone.h"

#include "combat/HealthScale.h"
#include "combat/effects/FxMandid.h"
#include "match/StateControlScript.h"
#include "match/zone/FxActiveBlueMap.h"
#include "match/zone/ManaBlue.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

constexpr float kDamagePerTick = 0.03f;

}  // namespace

void Zone::Land() {
  StartIfMaster(true);
  avatar.timers.After(30, "CheckIfImasterAndPlayerNotCircleBlue", [this] { StartIfMaster(true); });
  // Repeated, since a master who has yet to land may leave at any time.
  avatar.timers.Every(70, 70, "ReapaetCheckIfBlueAndNagesActive", [this] { StartIfMaster(false); });
}

void Zone::StartIfMaster(bool drawsLayout) {
  if (!avatar.Net().IsMasterClient()) return;
  auto* relay = avatar.GetScene().FindFirst<FxActiveBlueMap>();
  // Once YesActiveMap is set, the repeated checks neither draw nor send again.
  if (relay && !relay->BlueZone->YesActiveMap) {
    if (drawsLayout) RandomNumber = avatar.GetClient().random.Int(1, FxActiveBlueMap::kLayoutCount);
    relay->View().Send(calls::ActiveBlueZone, To::All, true, RandomNumber);
  }
  // Tested apart from the zone, so that either one can start while the other is already running.
  if (avatar.fxManeger && !avatar.SCS->IsStartNagesPlayers)
    avatar.fxManeger->View().Send(calls::StartNages, To::All, true);
}

bool Zone::NoticesCrossings() const { return avatar.drop.HasBoarded() && avatar.Health > 0; }

void Zone::Enter() {
  if (NoticesCrossings()) IsOutBlueZone = false;
}

void Zone::Stay() {
  // The first contact after a revive uses up the flag, which leaves the timer of CheckAfterRevive
  // nothing to do.
  if (std::exchange(CanCheckStay, false)) IsOutBlueZone = false;
}

void Zone::Leave() {
  if (NoticesCrossings() && !avatar.results.IsGameEnd) IsOutBlueZone = true;
}

void Zone::CheckAfterRevive() {
  CanCheckStay = true;
  avatar.timers.After(5, "DisCanCheckStay", [this] {
    // No contact came in the meantime, so the player counts as outside, unless Leave finds him
    // dead or the game over.
    if (std::exchange(CanCheckStay, false)) Leave();
  });
}

bool Zone::IsHurting() const {
  return IsOutBlueZone && !avatar.results.IsGameEnd && VitalityOf(avatar.Health) != Vitality::Eliminated &&
         avatar.drop.StopSendYourClother;
}

void Zone::Hurt() {
  if (!IsHurting()) return;
  avatar.damage.isStartBloodFadeIn = true;
  avatar.Health = HealthAfterHit(avatar.Health, kDamagePerTick);
}

}  // namespace zd
