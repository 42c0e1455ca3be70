/*
 * Turns held fist and axe buttons into blows. Swings decides whether a button strikes in this
 * frame, Land casts the ray and hurts what it meets, and Punch or Chop add the effects on props
 * and timber. The three buttons share one cooldown, which StepReadiness advances, so a blow with
 * one holds back the others.
 */
#include "player/Melee.h"

#include "combat/effects/EfBlood.h"
#include "combat/effects/EffectPickScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/presentation/ChangeWeaponHand.h"
#include "world/WorldLink.h"

namespace zd {
namespace {

using Outcome = WorldLink::Outcome;

constexpr float kFistReach = 3, kSecondFistReach = 2, kAxeReach = 5;
constexpr float kSecondsBetweenBlows = 1;
constexpr int kWoodForAChop = 3;

}  // namespace

void Melee::Axe() {
  using Mode = Stance::HandMode;
  if (avatar.Iscontrol) avatar.stance.ModesPlayer(avatar.stance.IsModeAxe ? Mode::NoAxe : Mode::Axe);
}

void Melee::CheckPlayerIfHaveAxe() const {
  auto& equipment = avatar.Self().Get<ChangeWeaponHand>();
  const bool wields = avatar.animator->GetInteger("State") == AnimationState::kAxe;
  // Equipment that already shows the axe is left alone.
  if (wields && equipment.numberweapon != WeaponNumber::kAxe) equipment.ActiveWeaponHand(WeaponNumber::kAxe);
}

void Melee::StepFists() {
  // With both buttons held, the first strikes and spends the shared cooldown, so the second does
  // not strike in that frame.
  if (Swings(avatar.held.HandAxis, IsFiring1)) Punch(kFistReach, false);
  if (Swings(avatar.held.HandAxis2, IsFiring2)) Punch(avatar.IsHuntersMode ? kFistReach : kSecondFistReach, true);
}

void Melee::ShowAxe() const { AxeObject->SetActive(true); }

void Melee::HideAxe() const { AxeObject->SetActive(false); }

void Melee::StepAxe() {
  // This has to come before Swings, which clears IsFiring5 on release; afterwards the release
  // could no longer be seen.
  if (IsFiring5 && !avatar.held.AxeAxis && WallChoping->IsPlaying()) StopChoppingSoon();
  if (!Swings(avatar.held.AxeAxis, IsFiring5)) return;
  // The blow starts at the hand but flies where the camera looks, unlike a punch, which follows
  // the hand.
  Object* target = Land(avatar.CameraOregnal->Forward(), kAxeReach);
  // Land has already dealt with a player; what remains is for scenery.
  if (target && !target->Find<PlayerSettingScriptNow>()) Chop(*target);
}

void Melee::StepReadiness() { IsStarFightHand.Advance(avatar.DeltaTime(), kSecondsBetweenBlows); }

bool Melee::Swings(bool held, bool& swinging) {
  // The exchange lowers "Fire" only in the frame of the release. A button at rest would otherwise
  // keep clearing the "Fire" that another button or the gun has raised.
  if (!held && std::exchange(swinging, false)) avatar.animator->SetBool("Fire", false);
  if (!held || !avatar.Iscontrol || !IsStarFightHand.IsReady()) return false;
  IsStarFightHand.Spend();
  avatar.animator->SetBool("Fire", true);
  return swinging = true;
}

Object* Melee::Land(Vec3 direction, float reach) {
  Physics& physics = avatar.GetClient().Get<Physics>();
  const auto hit = physics.Raycast(ShootByHandObject->Position(), direction, reach, {.ignore = &avatar.Self()});
  if (!hit) return nullptr;
  if (auto* blood = hit->object->Find<EfBlood>()) blood->BloodNow();
  avatar.hits.Strike(*hit->object);
  return hit->object;
}

void Melee::Punch(float reach, bool thudsOnPlayers) {
  const Object* target = Land(ShootByHandObject->Forward(), reach);
  if (!target) return;
  // In the hunters' mode the world is not asked at all, so no prop is hit there.
  const bool onProp = !avatar.IsHuntersMode && avatar.Self().Get<WorldLink>().HitProp(*target) != Outcome::Unharmed;
  if (!onProp && !(thudsOnPlayers && target->Find<PlayerSettingScriptNow>())) return;
  // Named for what the blow landed on: a prop, or somebody's flesh.
  avatar.timers.After(0.4f, onProp ? "HandParticleSystem" : "bbloodHandParticleSystem", [this] {
    if (!FightWithHand->IsPlaying()) FightWithHand->Play();
  });
}

void Melee::Chop(Object& target) {
  auto& world = avatar.Self().Get<WorldLink>();
  // Timber is tried first; Unharmed means that the target was none, and only then is it hit as a
  // prop.
  Outcome outcome = world.HitTimber(target);
  const bool onTimber = outcome != Outcome::Unharmed;
  if (!onTimber) {
    outcome = world.HitProp(target);
  } else {
    // The wood is granted for a blow that breaks the timber as well as for one that only damages
    // it.
    avatar.building.SetWood(avatar.building.Wood() + kWoodForAChop);
    avatar.timers.After(0.3f, "WoodEffectPickk", [this] {
      if (avatar.drop.StopSendYourClother) WoodEffetcPick->GoEffect();
    });
  }
  // Only a tree or a wall that still stands keeps the chopping going from one blow to the next.
  if (!onTimber || outcome == Outcome::Broken) StopChoppingSoon();
  // Sound and particles start on a target that is damaged but not broken. A further blow while the
  // sound plays leaves both running instead of starting them over.
  if (outcome != Outcome::Damaged || WallChoping->IsPlaying()) return;
  WallChoping->Play();
  HitAxe->Play();
}

void Melee::StopChoppingSoon() {
  avatar.timers.After(0.7f, "StopWallChoping", [this] {
    WallChoping->Stop();
    HitAxe->Stop();
  });
}

}  // namespace zd
