/*
 * Turns network calls about shots into local sounds, smoke, tracers and rockets, and hands kills
 * and the zone's start to the match state. Calls identify a shooter by name, and each client looks
 * up its own copy of him to find where the muzzle or launcher is. A shooter who is not found gets
 * no tracer or rocket, while the impact's sound and smoke appear regardless.
 */
#include "combat/effects/FxMandid.h"

#include "combat/BotTarget.h"
#include "combat/effects/ShotEffects.h"
#include "combat/explosives/Explosives.h"
#include "common/Calls.h"
#include "common/Tags.h"
#include "match/StateControlScript.h"
#include "platform/audio/Soundscape.h"
#include "player/presentation/FireAndOtherEffect.h"

namespace zd {
namespace {

constexpr float kImpactRange = 120;
constexpr float kSmokeSeconds = 1;

/// Null if no avatar or bot on this client bears that name.
const FireAndOtherEffect* ShooterNamed(const Scene& scene, const std::string& name) {
  // Several objects may share the name, so the search goes on until one has the effects component.
  for (const Object* object : scene.Named(name)) {
    if (const auto* shooter = object->Find<FireAndOtherEffect>()) return shooter;
  }
  return nullptr;
}

// The flight starts at the muzzle's place on this client at the time of the call, which carries
// just the impact.
void Trace(Scene& scene, const Template& tracer, Vec3 impact, const std::string& name) {
  const auto* shooter = ShooterNamed(scene, name);
  if (!shooter) return;
  Object& flier = bullttScript::Launch(scene, tracer, shooter->FireFX->Position(), impact);
  if (auto* bullet = flier.Find<BulletScript>()) bullet->shooter = shooter->Self();
}

}  // namespace

FxMandid* FxMandid::OfScene(const Scene& scene) {
  FxMandid* found = nullptr;
  scene.ForEach<FxMandid>([&](FxMandid& relay) {
    // `ForEach` visits all relays, so the test on `found` keeps the first match. Bots carry relays
    // too, and are passed over.
    if (!found && relay.Self().IsActive() && !relay.Self().Find<BotTarget>()) found = &relay;
  });
  return found;
}

void FxMandid::Awake() {
  View().On(calls::SniperBulletFX, *this, &FxMandid::SniperBulletFX);
  View().On(calls::FireReciveTargetFX, *this, &FxMandid::FireReciveTargetFX);
  View().On(calls::FireRPG, *this, &FxMandid::FireRPG);
  View().On(calls::OneKillOneOrKnock, *this, [this](const std::string& killer, const std::string& target, bool isKill) {
    // `SCS` is null until a match state has been found, and stays so in the mode that returns
    // early below; the call then has no effect.
    if (SCS) SCS->OneKillOne(killer, target, isKill);
  });
  View().On(calls::StartNages, *this, [this](bool started) {
    if (SCS) SCS->IsStartNagesPlayers = started;
  });
  CurrentScane = GetScene().Name();
  // Vorezod Ured keeps no kill feed and has no zone of this kind.
  if (CurrentScane.find("HuntersMode") != std::string::npos) return;
  // Tried at once and again after three seconds. The second search replaces the first result, even
  // with null.
  GetSCS();
  // For a match state that is made after the relay.
  timers.After(3, "RepaetGetSCS", [this] { GetSCS(); });
}

void FxMandid::GetSCS() {
  const Object* state = GetScene().FindWithTag(tags::kStateControl);
  SCS = state ? state->Find<StateControlScript>() : nullptr;
}

void FxMandid::SniperBulletFX(Vec3 from, const std::string& gun) {
  Random& random = GetClient().random;
  Object& emitter = GetScene().Instantiate(Fireobject).SetName(fmt::format("Fire{}", random.Int(22000, 579999)));
  emitter.Get<ScFire>().What_Vector = from;
  emitter.Get<ScFire>().What_Weapon = gun;
  // The emitter lives for a random time between 0.1 and 1.2 seconds.
  emitter.Destroy(random.Float(0.1f, 1.2f));
}

void FxMandid::FireReciveTargetFX(Vec3 impact, const std::string& shooter) {
  GetClient().Get<Soundscape>().PlayAt(GetClient().random.Pick(impactSounds), impact, 1, kImpactRange);
  // The call brings no surface normal; the smoke looks along the impact's place as seen from the world's origin.
  GetScene().Instantiate(FireSmoke, impact, LookRotation(impact)).Destroy(kSmokeSeconds);
  Trace(GetScene(), BullitObject, impact, shooter);
}

void FxMandid::FireRPG(Vec3 target, const std::string& name) {
  const auto* shooter = ShooterNamed(GetScene(), name);
  if (!shooter) return;
  const Object& launcher = *shooter->RpgLocaiton;
  // Only the target comes with the call; the rocket's start and direction are those of the
  // launcher on this client's copy of the shooter.
  GetScene().Instantiate(RPGObject, launcher.Position(), launcher.Rotation()).Get<RPGScript>().Target = target;
}

// Answers its call with the tracer alone, without the impact's sound and smoke that
// `FireReciveTargetFX` adds.
void BullitFX::Awake() {
  View().On(calls::BulFX, *this,
            [this](Vec3 impact, const std::string& shooter) { Trace(GetScene(), BullitObject, impact, shooter); });
}

}  // namespace zd
