#include "combat/Medicine.h"

#include "platform/audio/AudioSource.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

constexpr float kFullHealth = 1, kHealing = 0.5f;
constexpr int kDrinking = 2;  // The animation's "HandMoves".

}  // namespace

void Medicine::ButtonMedicinePressed() {
  if (!avatar.Iscontrol || avatar.inventory.MedicineCount <= 0 || avatar.Health >= kFullHealth) return;
  avatar.StopStride();
  avatar.stance.PutToolsAway();
  MedicTake.Start();
}

void Medicine::Step() {
  if (!MedicTake.IsRunning()) return;
  // Boarding or the end of the match took the controls away: the kit is not finished, so it cannot hand them back.
  if (!avatar.Iscontrol) return PutDown();
  if (avatar.animator->GetBool("IsMove")) {
    avatar.hud.SpreadCrosshair(true);
    return PutDown();
  }
  if (!StartDrink->IsPlaying()) StartDrink->Play();
  avatar.animator->SetInteger("HandMoves", kDrinking);
  if (MedicTake.Advance(avatar.DeltaTime())) Heal();
}

void Medicine::PutDown() {
  MedicTake.Stop();
  StartDrink->Stop();
  avatar.animator->SetInteger("HandMoves", 0);
}

void Medicine::Heal() {
  PutDown();
  if (!avatar.knockdown.IsChicken) avatar.Health = std::min(avatar.Health + kHealing, kFullHealth);
  --avatar.inventory.MedicineCount;
  avatar.inventory.ShowCounts();
  avatar.damage.ShowHealth();
  AfterDrink->Play();
  AfterDrinkEffect->SetActive(true);
  avatar.timers.After(1.5f, "DisAfterDrinkEff", [this] { AfterDrinkEffect->SetActive(false); });
}

}  // namespace zd
