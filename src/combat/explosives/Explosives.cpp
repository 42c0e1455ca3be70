/*
 * Flies grenades and rockets and sets them off. A grenade explodes when its fuse timer ends; a
 * rocket on a collision or shortly after reaching its aim point. Both go through one routine,
 * which affects each object in the radius and then turns the bomb's body into a still, invisible
 * holder for its sound and smoke until it is destroyed.
 */
#include "combat/explosives/Explosives.h"

#include "combat/BotTarget.h"
#include "combat/HealthScale.h"
#include "combat/effects/ShotEffects.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerSettingScriptNow.h"
#include "world/Showing.h"
#include "world/breakable/BuiltProps.h"
#include "world/breakable/DamageTree.h"

namespace zd {
namespace {

struct Blast {
  float radius;
  bool fellsTrees;
  float lingerSeconds;  // For its sound and smoke.
};
constexpr Blast kGrenadeBlast{20, false, 7}, kRocketBlast{23, true, 6};

/// At any distance inside the radius, through any wall, to friend and foe.
constexpr float kBlastDamage = 0.6f;
/// Taken off a fuse, for the time that the throw itself takes.
constexpr float kThrowSeconds = 0.5f;
constexpr float kDropSpeed = 2;
constexpr float kLongestRocketFlight = 20;

// The checks are independent: an object takes the effect of every listed component that it
// carries. Trees fall only to a blast that fells them, which the grenade's does not.
void Shake(Object& object, Vec3 centre, const Blast& blast) {
  if (auto* player = object.Find<PlayerSettingScriptNow>())
    player->damage.RpgOrGrendleDamage(kBlastDamage, HitDirection(centre, object));
  if (auto* bot = object.Find<BotTarget>()) bot->RpgOrGrendleDamage(kBlastDamage, HitDirection(centre, object));
  if (auto* wall = object.Find<DamProp>()) wall->DestoryThis();
  if (auto* piece = object.Find<DamagePropTwo>()) piece->Destorythis();
  if (auto* tree = object.Find<DamageTree>(); tree && blast.fellsTrees) tree->DestoryThis();
}

void Explode(Component& bomb, const Blast& blast) {
  Object& body = bomb.Self();
  // Each object once, however many colliders it has.
  std::vector<Object*> reached;
  for (const Collider* collider : bomb.GetClient().Get<Physics>().OverlapSphere(body.Position(), blast.radius)) {
    // Damage is per object: a character with three colliders would otherwise take 1.8 instead of
    // 0.6.
    if (std::ranges::find(reached, &collider->Self()) == reached.end()) reached.push_back(&collider->Self());
  }
  for (Object* object : reached) Shake(*object, body.Position(), blast);

  // The fire and smoke are the body's children: they must stay here, upright, and stop no bullet.
  Enable<RigidBody>(body, false);
  Enable<Collider>(body, false);
  Enable<MeshRenderer>(body, false);
  body.SetRotation(kNoRotation).Destroy(blast.lingerSeconds);
}

}  // namespace

void GrendleScropt::Toss(Scene& scene, const Template& grenade, Vec3 from, Quat rotation, float speed,
                         float fuseSeconds) {
  // The template must carry both a rigid body and a `GrendleScropt`; the fuse starts here, on the
  // new copy.
  Object& thrown = scene.Instantiate(grenade, from, rotation);
  thrown.Get<RigidBody>().velocity = thrown.Forward() * speed;
  thrown.Get<GrendleScropt>().WhenExplo(fuseSeconds);
}

void GrendleScropt::WhenExplo(float fuseSeconds) {
  // A fuse of 4 goes off after 3.5 seconds; one of 0.5 or less gets a delay of zero.
  timers.After(std::max(fuseSeconds - kThrowSeconds, 0.0f), "Exp", [this] { Exp(); });
}

void GrendleScropt::Exp() {
  Explode(*this, kGrenadeBlast);
  expoo->Play();
  ExpoEffect->SetActive(true);
}

void TossGrendle::TossGrendlee(float fuseSeconds) const {
  // Without any fuse left the grenade is let go at `kDropSpeed` rather than thrown, and its delay
  // comes out as zero.
  GrendleScropt::Toss(GetScene(), GrendleIbject, LocationGrendle->Position(), LocationGrendle->Rotation(),
                      fuseSeconds > 0 ? PowerGrendle : kDropSpeed, fuseSeconds);
}

void RPGScript::Update() {
  if (!FlyTowards(Self(), Target, Speed * DeltaTime())) return;
  // Update must not run again, or each further frame at the mark would start another timer.
  SetEnabled(false);
  timers.After(0.5f, "Checkexp", [this] { Self().Get<ExplosionRocketRPG>().Exp(); });
}

void ExplosionRocketRPG::Awake() {
  // Collisions in the first quarter second are ignored, such as one at the launch. At the default
  // speed of 110 the rocket covers about 27 units in that time.
  timers.After(0.25f, "Cannn", [this] { CanCollision = true; });
  Self().Destroy(kLongestRocketFlight);
}

void ExplosionRocketRPG::OnCollisionEnter(const Collision&) {
  if (CanCollision) Exp();
}

void ExplosionRocketRPG::Exp() {
  // A collision and the timer set on arrival can both lead here; whichever comes second does
  // nothing.
  if (std::exchange(IExplotioned, true)) return;
  Explode(*this, kRocketBlast);
  // A rocket that hits something on the way must stop there, or its flight would carry the blast
  // on towards the target.
  Enable<RPGScript>(Self(), false);
  MissleEffect->Stop();
  MissleExp->Play();
  SetActive(ExpEffetpar, true);
  FireEfeectRocket->SetActive(false);
}

}  // namespace zd
