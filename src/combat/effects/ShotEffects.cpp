/*
 * Shows a shot on this client: a gun's repeating sound, a tracer's flight, and blood or dust where
 * a bullet touches something. A tracer gets its target right after it is created, moves one step a
 * frame and goes on arrival. If its object also carries a bullet that has touched nothing, it
 * lingers for the trigger to answer.
 */
#include "combat/effects/ShotEffects.h"

#include "common/Tags.h"
#include "common/Weapons.h"
#include "platform/audio/Soundscape.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr float kLongestTrace = 6, kLongestGunfire = 5;
constexpr float kBloodSeconds = 2.9f, kDustSeconds = 1;

}  // namespace

bool FlyTowards(Object& flier, Vec3 target, float step) {
  if (flier.Position() != target) flier.LookAt(target);
  flier.SetPosition(MoveTowards(flier.Position(), target, step));
  return Flat(flier.Position()) == Flat(target);
}

void ScFire::Awake() {
  timers.After(kLongestGunfire, "DestoryThis", [this] { Self().Destroy(); });
}

void ScFire::Start() {
  // The gun is looked up once, so a later change of name alters neither sound nor pace; the place
  // is read again at each shot.
  const std::optional<int> gun = GunNumber(What_Weapon);
  if (!gun) return;
  const bool slow = WeaponNowList[*gun].IsFiveRound();
  timers.Every(0, slow ? 0.9f : 0.15f, slow ? "Every0_9Sec" : "Every0_15Sec",
               [this, gun] { GetClient().Get<Soundscape>().PlayAt(sounds[*gun], What_Vector); });
}

Object& bullttScript::Launch(Scene& scene, const Template& tracer, Vec3 from, Vec3 target) {
  Object& flier = scene.Instantiate(tracer, from, LookRotation(target - from));
  flier.Get<bullttScript>().Target = target;
  return flier;
}

void bullttScript::Awake() { Self().Destroy(kLongestTrace); }

void bullttScript::Update() {
  if (!FlyTowards(Self(), Target, Speed * DeltaTime())) return;
  // A bullet waits at its mark, unseen, until the physics step that lets its trigger meet what it struck.
  const auto* bullet = Self().Find<BulletScript>();
  if (!bullet || !bullet->IsLive()) return Self().Destroy();
  if (auto* streak = Self().Find<LineRenderer>()) streak->SetEnabled(false);
  // Otherwise the next frame would arrive again and might destroy the object early.
  SetEnabled(false);
  Self().Destroy(Clock::kFixedStep * 2);
}

void BulletScript::OnTriggerEnter(Object& other) {
  // The exchange stands last, so that touching the zone or the shooter does not use up the
  // bullet's one hit.
  if (other.Tag() == tags::kZone || shooter == &other || !std::exchange(iscontite, false)) return;
  const bool bleeds = tags::IsInMatch(other.Tag()) || other.Tag() == tags::kEliminated;
  GetScene()
      .Instantiate(bleeds ? BloodPrefab : TrabPrefab, BloodSpawn->Position(), BloodSpawn->Rotation())
      .Destroy(bleeds ? kBloodSeconds : kDustSeconds);
}

}  // namespace zd
