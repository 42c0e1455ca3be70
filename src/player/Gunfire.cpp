#include "player/Gunfire.h"

#include "combat/effects/EfBlood.h"
#include "combat/effects/FxMandid.h"
#include "combat/effects/ShotEffects.h"
#include "platform/audio/Soundscape.h"
#include "platform/physics/Physics.h"
#include "player/PlayerSettingScriptNow.h"
#include "world/WorldLink.h"

namespace zd {
namespace {

constexpr float kBattleRoyaleRange = 500, kHuntersRange = 60;
/// In Vorezod Ured auto-fire looks at a stretch of the line of sight that begins beyond the player.
constexpr float kHuntersAimStart = 7, kHuntersAimLength = 50;
constexpr float kAutomaticInterval = 0.15f, kFiveRoundInterval = 1, kTickInterval = 1;
constexpr float kSmokeSeconds = 2;
constexpr float kFiveRoundLightSeconds = 0.1f;

/// In Vorezod Ured only the two teams draw auto-fire, and not those who belong to neither.
bool DrawsAutoFire(const std::string& tag, bool huntersMode) {
  return huntersMode ? tag == tags::Squad(1) || tag == tags::Squad(2) : tags::IsInMatch(tag);
}

}  // namespace

void Gunfire::AutoFireButton() {
  IsAutoFire = !IsAutoFire;
  ShowAutoFire();
}

void Gunfire::ShowAutoFire() const {
  AutoFireImage->SetActive(IsAutoFire);
  NotAutoFireImage->SetActive(!IsAutoFire);
  avatar.hud.Firejoystick->SetActive(!IsAutoFire && avatar.inventory.DrawnGun());
}

void Gunfire::StepAutoAim() {
  if (!IsAutoFire || !avatar.inventory.DrawnGun() || (avatar.IsHuntersMode && !avatar.huntersRounds.IsHuntingNow()))
    return;
  const auto hit =
      avatar.IsHuntersMode ? avatar.LineOfSight(kHuntersAimLength, kHuntersAimStart) : avatar.LineOfSight(Range());
  if (!hit || !DrawsAutoFire(hit->object->Tag(), avatar.IsHuntersMode) || !avatar.hits.IsEnemy(*hit->object)) return;
  avatar.held.FireAxis = true;
  avatar.hud.MarkTarget(true);
}

bool Gunfire::StepTriggers() {
  const std::array held{avatar.held.FireAxis, avatar.held.FireAxis2};
  if (!held[0] && !held[1]) foundEmpty_ = false;
  for (std::size_t button = 0; button < held.size(); ++button) {
    if (!held[button]) {
      Release(firing_[button]);
    } else if (!Pull(firing_[button])) {
      return false;
    }
  }
  return true;
}

bool Gunfire::Pull(bool& firing) {
  Inventory& inventory = avatar.inventory;
  const std::optional<int> gun = inventory.DrawnGun();
  if (!gun || !avatar.Iscontrol || inventory.IsReloading() || !IsThereBullet) return true;
  int& magazine = inventory.ammunition.Gshdh_Bullets[*gun];
  if (magazine == 0) return !HandleEmptyMagazine(*gun);
  if (NextFire.IsReady()) {
    NextFire.Spend();
    --magazine;
    foundEmpty_ = false;
    inventory.ShowCounts();
    ShowShot(*gun);
    firing = true;
  }
  // The others see the shots between ticks by the animation alone, and each tick by its notice.
  if (NextFire2.IsReady()) {
    NextFire2.Spend();
    TickDamage(WeaponNowList[*gun]);
    firing = true;  // A tick lights the muzzle, which only the release puts out.
  }
  return true;
}

void Gunfire::Release(bool& firing) {
  if (!std::exchange(firing, false)) return;
  DisFireEffe();
  avatar.animator->SetBool("Fire", false);
  avatar.hud.MarkTarget(false);
  // The shooter may have stood up since the flash was sent.
  if (std::exchange(flashSent_, false)) avatar.SendLook(calls::FireEnd);
}

bool Gunfire::HandleEmptyMagazine(int gun) {
  // The others hear of it each time: a trigger held on a gun with nothing left finds it empty every 0.2 s.
  avatar.SendLook(calls::FireEnd);
  flashSent_ = false;
  const bool first = !std::exchange(foundEmpty_, true);
  if (!avatar.inventory.Reload(gun)) {
    IsThereBullet = false;
    avatar.timers.After(0.2f, "ActiveIsThereBullet", [this] { IsThereBullet = true; });
  }
  return first;
}

void Gunfire::ShowShot(int gun) {
  if (!avatar.IsHuntersMode) avatar.animator->SetInteger("TypeWeapon", WeaponNowList[gun].IsFiveRound() ? 2 : 1);
  avatar.animator->SetBool("Fire", true);
  avatar.GetClient().Get<Soundscape>().PlayAt(Gun_Sounds[gun], bulletSpawn00->Position());

  const auto hit = avatar.LineOfSight(Range());
  if (!hit) return;
  Scene& scene = avatar.GetScene();
  scene.Instantiate(SmokeFireWhenReciveTarger, hit->point, LookRotation(hit->normal)).Destroy(kSmokeSeconds);
  bullttScript::Launch(scene, bulletLinePoowerPrefab, FireLoca->Position(), hit->point);
  if (!avatar.IsHuntersMode) avatar.Self().Get<WorldLink>().HitProp(*hit->object);
  if (auto* blood = hit->object->Find<EfBlood>()) blood->BloodNowWeapon();
}

void Gunfire::TickDamage(const Gun& gun) {
  FirelightEfeect->SetActive(true);
  if (gun.IsFiveRound()) avatar.timers.After(kFiveRoundLightSeconds, "DisFireEffe", [this] { DisFireEffe(); });
  NetworkView* relay = avatar.fxManeger ? &avatar.fxManeger->View() : nullptr;
  // An upright shooter is shown to the others by his animation alone.
  if (avatar.stance.IsCroshing()) {
    if (relay) relay->Send(calls::SniperBulletFX, To::Others, avatar.CameraOregnal->Position(), std::string(gun.name));
    avatar.SendLook(gun.IsFiveRound() ? calls::OneFire : calls::FireStart);
    flashSent_ = true;
  }
  const auto hit = avatar.LineOfSight(Range());
  if (!hit) return;
  if (relay) relay->Send(calls::FireReciveTargetFX, To::Others, hit->point, avatar.Net().Nickname());
  avatar.hits.Strike(*hit->object);
}

void Gunfire::StepCadence() {
  const std::optional<int> gun = avatar.inventory.DrawnGun();
  NextFire.Advance(avatar.DeltaTime(),
                   gun && WeaponNowList[*gun].IsFiveRound() ? kFiveRoundInterval : kAutomaticInterval);
  NextFire2.Advance(avatar.DeltaTime(), kTickInterval);
}

void Gunfire::DisFireEffe() const { FirelightEfeect->SetActive(false); }

float Gunfire::Range() const { return avatar.IsHuntersMode ? kHuntersRange : kBattleRoyaleRange; }

}  // namespace zd
