/*
 * Polls the owner's health once a second and moves him from standing to knocked down to dead.
 * Falling down starts two timers, one that permits death after two seconds and one that bleeds him
 * out. Bleeding to the end does not kill by itself: it lowers the health, and the next poll finds
 * the player eliminated. A revive resets the flags, the health and the bleeding, so that a later
 * knockdown starts afresh but with less time.
 */
#include "combat/Knockdown.h"

#include "combat/HealthScale.h"
#include "combat/loot/LootRolls.h"
#include "platform/ui/Image.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/CubeForCamera.h"
#include "world/Showing.h"

namespace zd {
namespace {

// Has to count as standing in `VitalityOf`, or the next poll would knock the revived player down
// again.
constexpr float kHealthAfterRevive = 0.6f;
/// What the last drop of blood takes: enough to eliminate from anywhere on the knocked-down range.
constexpr float kBledOut = 1;

}  // namespace

void Knockdown::Every1Sec() {
  if (avatar.results.IsGameEnd) return;
  const Vitality vitality = VitalityOf(avatar.Health);
  // A hit that takes all health at once also passes through here first. `CanDeathNow` is still
  // false then, so `Die` waits for a later poll.
  if (vitality != Vitality::Standing && !IsChicken) FallDown();
  if (vitality == Vitality::Eliminated && CanDeathNow) Die();
}

// `IsChicken` is set at once, so the polls that follow do not repeat the fall and start its timers
// again.
void Knockdown::FallDown() {
  IsChicken = true;
  avatar.ReleaseControls();
  avatar.throwing.StepGrenade();  // One that was cooking is let go.
  avatar.inventory.EmptyHands();
  avatar.building.SetBuildingMode(false);
  avatar.stance.StopSprint();
  avatar.stance.DisableZipLine();
  ShowControls(false);

  avatar.animator->SetTrigger("Death");
  for (const char* action : {"Fire", "Jump_b", "Throw Grenade"}) avatar.animator->SetBool(action, false);
  avatar.SendLook(calls::ChangeClothees, 0, ClothesMode::kKnockedDown);
  avatar.stance.ViewKnockedDown();
  avatar.timers.After(2, "CanDeath", [this] { CanDeathNow = true; });
  avatar.timers.Every(0, 1, "BloodSekbarChicken", [this] { BloodSekbarChicken(); });
}

void Knockdown::ShowControls(bool shown) const {
  const AvatarHud& hud = avatar.hud;
  SetAllActive(std::array{hud.CanvasWhatIHaveWeapons, hud.handjoystick, hud.handjoystick2, hud.State1UI, hud.State2UI,
                          hud.JumpPlayerinEarthButton1, hud.SpeeedButton},
               shown);
  // The scope button comes back only for a player who carries a scope.
  hud.ScopeUI->SetActive(shown && avatar.inventory.Carried().scope);
}

// Runs once a second while bleeding. From 45, the 45th tick brings the counter to 0 and the 46th
// takes the health. If the player was revived or eliminated in the meantime, the bleeding just
// ends.
void Knockdown::BloodSekbarChicken() {
  if (VitalityOf(avatar.Health) != Vitality::KnockedDown) return StopBleeding();
  if (counterBloodChicken == 0) {
    avatar.Health = HealthAfterHit(avatar.Health, kBledOut);
    return StopBleeding();
  }
  WhenChickenBloodObject->SetActive(true);
  // Always measured against the first bleed's 45 seconds, so a later one starts at 34/45, with
  // about three quarters of the bar filled.
  ChickenimageBloodNages->fillAmount = static_cast<float>(--counterBloodChicken) / kFirstBleedSeconds;
}

void Knockdown::StopBleeding() {
  WhenChickenBloodObject->SetActive(false);
  // Set for the next knockdown, which is thereby shorter than the first.
  counterBloodChicken = kLaterBleedSeconds;
  avatar.timers.Cancel("BloodSekbarChicken");
}

void Knockdown::RuturnMeToHumen() {
  // With `CanDeathNow` cleared, the next knockdown again has its two seconds before death.
  IsChicken = CanDeathNow = false;
  avatar.Health = kHealthAfterRevive;
  avatar.damage.ShowHealth();
  avatar.zone.CheckAfterRevive();
  StopBleeding();
  avatar.animator->ResetTrigger("Death");
  avatar.stance.IsModeWeapon = false;  // It outlasts a change from a gun to a grenade.
  avatar.stance.Assume(Stance::Posture::Standing);
  ShowControls(true);
  avatar.SendLook(calls::ChangeClothees, 0, ClothesMode::kRevived);
  avatar.SendOutfit();
  avatar.inventory.SendEquipment();
}

void Knockdown::Die() {
  // Makes `Every1Sec` return early from now on, so death is handled once.
  avatar.results.IsGameEnd = true;
  avatar.SendLook(calls::ChangeClothees, 0, ClothesMode::kEliminated);
  avatar.StartRoutine(IamDead());
}

Routine Knockdown::IamDead() {
  co_await Seconds(0.2f);
  avatar.animator->SetTrigger("Death");
  // The drop is rolled from what the player carries at this moment and laid down where he fell,
  // before the match result is settled.
  SendLoot(avatar.View(), RollDeathDrop(avatar.GetClient().random, avatar.inventory.Carried()),
           avatar.Self().Position());
  avatar.results.Eliminate();
}

}  // namespace zd
