/*
 * Carries out the reactions when the animator enters, updates or leaves a state. What they act on
 * is found with `LinkOf`, through the animator's object, and nothing about the avatar is kept
 * here. Sounds pass through `Play` to the bank that `WeaponLinker` points at; gunfire, the wing
 * suit, blood and the belt axe go to other components.
 */
#include "player/presentation/StateReactions.h"

#include "platform/animation/Animator.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/presentation/SoundFiresLinker.h"
#include "player/presentation/WeaponLinker.h"
#include "world/Showing.h"

namespace zd::reactions {
namespace {

template <class Link>
Link* LinkOf(const Animator& animator) {
  return animator.Self().Find<Link>();
}

void Play(const Animator& animator, SoundEvent sound) {
  const auto* link = LinkOf<WeaponLinker>(animator);
  // A null event is a cue without a sound, as `WhenTakeHit` has.
  if (sound && link && link->Sounds) (*link->Sounds.*sound)();
}

void MarkSlowWalk(const Animator& animator, bool slow) {
  if (auto* link = LinkOf<WeaponLinker>(animator)) link->IWalkSlow = slow;
}

}  // namespace

void Cue::OnStateEnter(Animator& animator) const {
  Play(animator, sound_);
  // The qualified name skips overrides: a virtual call would hang the axe back as `WhenAxe`
  // begins, or cancel the swings that `WhenAttackAxe1` has just started.
  Cue::OnStateExit(animator);
}

void Cue::OnStateExit(Animator& animator) const {
  if (!cleared_.empty()) animator.SetInteger(cleared_, 0);
}

void Tread::OnStateEnter(Animator& animator) const {
  const auto* link = LinkOf<WeaponLinker>(animator);
  if (link && !link->Iwantdontlistenmyfootbase) Play(animator, sound_);
}

void Grasp::OnStateEnter(Animator& animator) const {
  if (const auto* link = LinkOf<WeaponLinker>(animator)) link->Hold(pose_);
}

// The parameter is a boolean, so `Cue`, which clears integers, would not do here.
void WhenEarthAfterSky::OnStateEnter(Animator& animator) const { animator.SetBool("InEarthAfterFly", false); }

void WhenTakeHit::OnStateEnter(Animator& animator) const {
  Cue::OnStateEnter(animator);
  if (const auto* avatar = LinkOf<PlayerSettingScriptNow>(animator)) avatar->damage.BloodParticleSystemPlay();
}

void WhenAxe::OnStateEnter(Animator& animator) const {
  Cue::OnStateEnter(animator);
  if (const auto* avatar = LinkOf<PlayerSettingScriptNow>(animator)) avatar->melee.HideAxe();
}

void WhenAxe::OnStateExit(Animator& animator) const {
  Cue::OnStateExit(animator);
  if (const auto* avatar = LinkOf<PlayerSettingScriptNow>(animator)) avatar->melee.ShowAxe();
}

void WhenAttackAxe1::OnStateExit(Animator& animator) const { Play(animator, &SoundsSrcipt::AxeOneShottExit); }

void WhenFireToPlayer::OnStateEnter(Animator& animator) const {
  if (auto* gunfire = LinkOf<SoundFiresLinker>(animator)) gunfire->PlaySoundWeapon();
}

void WhenFireToPlayer::OnStateExit(Animator& animator) const {
  auto* gunfire = LinkOf<SoundFiresLinker>(animator);
  // `PlaySoundWeapon` tests the flag for itself; `StopSoundWeapon` does not, and would put out the
  // light at the owner's muzzle.
  if (gunfire && !gunfire->IwantdontlistenmyFires) gunfire->StopSoundWeapon();
}

void whensoundSlowwalk::OnStateEnter(Animator& animator) const {
  MarkSlowWalk(animator, true);
  Grasp::OnStateEnter(animator);
}

// The holder keeps its walking pose until something else poses it.
void whensoundSlowwalk::OnStateExit(Animator& animator) const { MarkSlowWalk(animator, false); }

void WhenHanging::OnStateUpdate(Animator& animator) const {
  // Repeated on each update, so the suit is hidden again if something shows it while the state
  // runs.
  if (const auto* suit = LinkOf<WindFlyingLinker>(animator)) SetActive(suit->WindFlyingIbjects, false);
}

void WhenStartFlying::OnStateEnter(Animator& animator) const {
  if (const auto* suit = LinkOf<WindFlyingLinker>(animator)) suit->Show(WindFlyingLinker::kSpread);
}

void WhenStartFlyingForward::OnStateEnter(Animator& animator) const {
  if (const auto* suit = LinkOf<WindFlyingLinker>(animator)) suit->Show(WindFlyingLinker::kDiving);
}

}  // namespace zd::reactions
