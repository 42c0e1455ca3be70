#include "player/Throwing.h"

#include "combat/effects/FxMandid.h"
#include "combat/explosives/AimLine.h"
#include "combat/explosives/Explosives.h"
#include "platform/physics/Physics.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

constexpr float kSecondsBetweenRockets = 1;
constexpr float kRocketRange = 5000;

}  // namespace

void Throwing::Listen() {
  // Every copy throws its own grenade, from where the thrower's hand was, even one that went off in it.
  avatar.View().On(calls::GrendleStart, avatar, [this](float x, float y, float z, float yaw, float pitch, float fuse) {
    GrendleScropt::Toss(avatar.GetScene(), avatar.Self().Get<TossGrendle>().GrendleIbject, {x, y, z},
                        Euler(pitch - kThrowLift, yaw, 0), kThrowSpeed, fuse);
  });
}

void Throwing::StepRocket() {
  const double now = avatar.GetClient().clock.time;
  if (!avatar.held.RPGAxis || now < NextTimeForFire) return;
  NextTimeForFire = now + kSecondsBetweenRockets;
  Inventory& inventory = avatar.inventory;
  if (inventory.RPGCounter <= 0 || !avatar.Iscontrol) return;

  IShootRPGNow = true;
  avatar.timers.Cancel("DisIShootRPGNow");
  avatar.timers.After(2, "DisIShootRPGNow", [this] { IShootRPGNow = false; });
  const auto hit = avatar.LineOfSight(kRocketRange);
  if (hit && avatar.fxManeger)
    avatar.fxManeger->View().Send(calls::FireRPG, To::All, hit->point, avatar.Net().Nickname());
  --inventory.RPGCounter;
  inventory.ShowCounts();
  inventory.BulletRPG->SetActive(false);
  if (inventory.RPGCounter > 0)
    avatar.timers.After(0.8f, "ReturnBulletRPG", [&] { inventory.BulletRPG->SetActive(true); });
}

void Throwing::StepGrenade() {
  if (!avatar.held.GrendAxis) {
    // One that went off in the hand ended the cooking, so its release throws nothing.
    if (std::exchange(IsFiring6, false)) LetGoOfGrenade();
  } else if (avatar.Iscontrol && avatar.inventory.GrendleCounter > 0 && !avatar.timers.IsPending("TossGrendleeo")) {
    avatar.animator->SetBool("Throw Grenade", true);
    LineForGrendle->WhereLine(avatar.stance.posture);
    LineForGrendle->Self().SetActive(true);
    // A button held on after one went off in the hand cooks the next, which its release throws.
    IsFiring6 = true;
  }
  if (IsFiring6) Cook();
}

void Throwing::Cook() {
  if (CounterGrendle > 0) {
    CounterGrendle -= avatar.DeltaTime();
    return avatar.hud.ShowBanner(std::to_string(static_cast<int>(CounterGrendle)));
  }
  IsFiring6 = false;
  if (avatar.stance.IsStanding()) avatar.animator->SetInteger("State", AnimationState::kUnarmed);
  Throw(0);
}

void Throwing::LetGoOfGrenade() {
  avatar.timers.After(0.5f, "TossGrendleeo", [this] { Throw(CounterGrendle); });
  // The button is also let go by taking up something else.
  if (avatar.stance.IsGrendle) avatar.stance.ModesPlayer(Stance::HandMode::NoGrendle);
  --avatar.inventory.GrendleCounter;
  avatar.inventory.ShowCounts();
}

void Throwing::Throw(float fuseSeconds) {
  const Stance& stance = avatar.stance;
  const Object& hand = *GrandLoca[static_cast<int>(stance.posture)];
  const Vec3 from = hand.Position();
  avatar.View().Send(calls::GrendleStart, To::All, from.x, from.y, from.z, ToEuler(hand.Rotation()).y,
                     ToEuler(avatar.CameraOregnal->Rotation()).x, fuseSeconds);
  const bool handsFull = avatar.inventory.DrawnGun() || stance.IsModeAxe || stance.IsRPG;
  if (!handsFull) avatar.SendLook(calls::SwitchWeaponHand, WeaponNumber::kEmptyHands);
  EndCooking();
}

void Throwing::EndCooking() {
  LineForGrendle->Self().SetActive(false);
  avatar.animator->SetBool("Throw Grenade", false);
  avatar.hud.ShowBanner("");
  CounterGrendle = kFuseSeconds;
}

}  // namespace zd
