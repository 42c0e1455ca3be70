/*
 * Runs both sides of a revive over calls that go to all clients. The helper's button sends the
 * fallen player's name and starts an eight-second clock; the client whose local player bears that
 * name starts one of seven seconds, and its end is what revives him. The helper's own clock only
 * makes him stand up again. Leaving the zone early sends a second call that stops the victim's
 * clock.
 */
#include "combat/Revive.h"

#include "combat/HealthScale.h"
#include "player/LocalPlayer.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {

void Revive::Listen() {
  avatar.View().On(calls::HelpFriend, avatar, [this](const std::string& name) {
    Revive* victim = OfLocalPlayer(name);
    // A call that arrives after he is up again must not start the clock.
    if (victim && victim->avatar.knockdown.IsChicken) victim->HelpFromFriend.Start();
  });
  avatar.View().On(calls::StopHelpFriend, avatar, [this](const std::string& name) {
    if (Revive* victim = OfLocalPlayer(name)) victim->HelpFromFriend.Stop();
  });
}

Revive* Revive::OfLocalPlayer(const std::string& name) const {
  const auto& local = avatar.GetClient().Get<LocalPlayer>().LocalPlayerInstance;
  return local && local->Self().Name() == name ? &local->revive : nullptr;
}

void Revive::Step() {
  if (HelpFriendHurt.Advance(avatar.DeltaTime())) StandUp();
  // A zone that is switched off, by another's help or by death, is never left.
  if (!zone_ || !zone_->IsActive()) HelpUIImage->SetActive(false);

  // Comes before the clock is advanced, so a victim who has just died cannot be revived in the
  // same frame.
  if (VitalityOf(avatar.Health) == Vitality::Eliminated) HelpFromFriend.Stop();
  if (HelpFromFriend.Advance(avatar.DeltaTime())) avatar.knockdown.RuturnMeToHumen();
}

void Revive::Reach(Object& zone) {
  const auto* fallen = zone.FindInParents<PlayerSettingScriptNow>();
  // A zone entered while helping is ignored. That keeps `namefriendtohelphim` on the one being
  // helped, whom `StopHelpFriend` must name.
  if (!avatar.squad.IsModeSquad || avatar.Health <= 0 || HelpFriendHurt.IsRunning() || !fallen || fallen == &avatar)
    return;
  if (VitalityOf(fallen->Health) == Vitality::Eliminated || fallen->Self().Tag() != avatar.Self().Tag()) return;
  zone_ = zone;
  namefriendtohelphim = fallen->Self().Name();
  HelpUIImage->SetActive(true);
}

void Revive::Leave(const Object& zone) {
  if (zone.Tag() != tags::kReviveZone) return;
  if (zone_ == &zone) {
    BreakOff();
  } else if (HelpFriendHurt.IsRunning()) {
    return;  // Still beside the one being helped.
  }
  // Reached after breaking off, or on leaving some other zone while not helping.
  StandUp();
}

void Revive::BreakOff() {
  HelpUIImage->SetActive(false);
  zone_ = nullptr;
  if (!HelpFriendHurt.IsRunning()) return;
  avatar.View().Send(calls::StopHelpFriend, To::All, namefriendtohelphim);
  HelpFriendHurt.Stop();
}

void Revive::HelpFriendButtonPressed() {
  avatar.View().Send(calls::HelpFriend, To::All, namefriendtohelphim);
  HelpFriendHurt.Start();
  HelpUIImage->SetActive(false);
  // The same button serves for crouching and standing up, so the posture is checked before each
  // press.
  if (!avatar.stance.IsCroshing()) avatar.stance.ChrosingButton();
}

void Revive::StandUp() {
  // A helper who has been knocked down himself lies as a chicken until he is helped up.
  if (avatar.stance.IsCroshing() && !avatar.knockdown.IsChicken) avatar.stance.ChrosingButton();
}

}  // namespace zd
