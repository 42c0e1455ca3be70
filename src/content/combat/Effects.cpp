/*
 * Puts together the effects of fighting: particles, tracers, projectiles, blasts, damage numbers
 * and their sounds. Most are templates, a name with a function that fills an empty object, so
 * nothing is built until one is spawned. `AddEffectsRelay` hands the templates for fire, smoke,
 * bullets and rockets to an `FxMandid`, and `EquipForFighting` gives a character its own blood,
 * loot and damage numbers. Rockets and grenades share one blast.
 */
#include "content/combat/Effects.h"

#include "combat/effects/EfBlood.h"
#include "combat/effects/FxMandid.h"
#include "combat/effects/ShotEffects.h"
#include "combat/explosives/Explosives.h"
#include "combat/loot/LootReceiver.h"
#include "common/SceneViews.h"
#include "content/combat/Pickups.h"
#include "content/models/Items.h"
#include "content/screens/Kit.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "world/WorldLink.h"

namespace zd {
namespace {

using Particle = ParticleEffect::Shape;

// The ember colour has no opacity, so particles that run from flame to ember fade out as they
// redden.
constexpr Color kFlame = Rgb(0xffb030), kEmber = Rgb(0xe8401a, 0), kSoot = Rgb(0x4a4642);

// clang-format off
constexpr ParticleEffect kDust{.count = 7, .lifetime = 0.7f, .speed = 5, .direction = kForward, .spread = 45, .drag = 3,
    .startSize = 0.6f, .endSize = 1.9f, .startColor = Rgb(0xe6dcc8, 0.85f), .endColor = Rgb(0xe6dcc8, 0)};
// Start and end colours are equal, so sparks vanish by shrinking and not by fading.
constexpr ParticleEffect kSparks{.shape = Particle::Glow, .count = 6, .lifetime = 0.25f, .speed = 14, .direction = kForward,
    .spread = 70, .gravity = 20, .startSize = 0.5f, .endSize = 0.1f, .startColor = kFlame, .endColor = kFlame};
constexpr ParticleEffect kGrit{.shape = Particle::Chip, .count = 8, .lifetime = 0.5f, .speed = 7, .direction = kForward,
    .spread = 50, .gravity = 22, .startSize = 0.25f, .endSize = 0.12f, .startColor = kSoot, .endColor = kSoot};
constexpr ParticleEffect kBlood{.shape = Particle::Chip, .count = 14, .lifetime = 0.45f, .speed = 8, .radius = 0.5f,
    .gravity = 22, .startSize = 0.3f, .endSize = 0.12f, .startColor = Rgb(0xe02828), .endColor = Rgb(0x981414)};
// Loops for as long as the rocket flies. At a speed of 32 for 0.25 seconds, each glow travels 8
// units backwards.
constexpr ParticleEffect kExhaust{.shape = Particle::Glow, .count = 16, .loops = true, .lifetime = 0.25f, .speed = 32,
    .direction = -kForward, .spread = 6, .startSize = 1.2f, .endSize = 2.2f, .startColor = kFlame, .endColor = kEmber};
// Smoke, fireball, its glare, and earth.
constexpr ParticleEffect kBlast[] = {
    {.count = 22, .lifetime = 2.6f, .speed = 15, .spread = 90, .radius = 2, .gravity = -5, .drag = 1.8f, .startSize = 4,
     .endSize = 12, .startColor = kSoot.WithAlpha(0.8f), .endColor = Rgb(0x9a968f, 0)},
    {.count = 26, .lifetime = 0.8f, .speed = 38, .spread = 100, .radius = 1, .drag = 4, .startSize = 5, .endSize = 9,
     .startColor = kFlame, .endColor = kEmber},
    {.shape = Particle::Glow, .count = 10, .lifetime = 0.45f, .speed = 18, .drag = 4, .startSize = 12, .endSize = 16,
     .startColor = Rgb(0xffe9a0), .endColor = kEmber},
    {.shape = Particle::Chip, .count = 40, .lifetime = 1.3f, .speed = 32, .spread = 70, .gravity = 36, .startSize = 0.6f,
     .endSize = 0.3f, .startColor = kSoot, .endColor = kSoot},
};
// clang-format on

/// A light that dies away.
class Flash final : public Component {
 public:
  // The light made below starts at 1.8 and loses 4 a second, so it is out after 0.45 seconds.
  void Update() override {
    Light& light = Self().Get<Light>();
    light.intensity = MoveTowards(light.intensity, 0, 4 * DeltaTime());
    // The comparison with zero is exact because `MoveTowards` stops on its target. Switching the
    // object off also ends these updates.
    if (light.intensity == 0) Self().SetActive(false);
  }
};

// The blast hangs inactive under its bomb, so smoke, fire and light all wait until the bomb's
// script activates the returned object.
Object& AddBlastEffect(Object& bomb) {
  Object& blast = bomb.AddChild("Blast").SetActive(false);
  // All layers sit on one object and therefore start together.
  for (const ParticleEffect& layer : kBlast) blast.Add<ParticleSystem>(layer, true);
  Object& flash = blast.AddChild("Flash", kUp * 3.0f);
  flash.Add<Light>(Light::Kind::Point, kFlame, 1.8f, 45);
  flash.Add<Flash>();
  return blast;
}

// For sounds that should carry across much of the map; the caller keeps the returned source to
// play or adjust it.
AudioSource& AddFarSound(Object& object, Sfx sound) {
  auto& source = object.Add<AudioSource>(SoundOf(sound));
  source.range = 500;
  return source;
}

void BuildRocket(Object& root) {
  root.Add<MeshRenderer>(PickupMesh("RPGGrenade"));
  root.Add<SphereCollider>(0.3f);
  auto& body = root.Add<RigidBody>();
  // Without gravity and with its rotation frozen, the rocket keeps its line and its nose forward,
  // and a collision cannot set it tumbling.
  body.useGravity = false;
  body.freezeRotation = true;
  root.Add<RPGScript>();
  auto& warhead = root.Add<ExplosionRocketRPG>();
  warhead.MissleEffect = AddFarSound(root, Sfx::Rocket);
  // The flight sound starts with the rocket, while the blast sound below waits to be played.
  warhead.MissleEffect->playOnEnable = true;
  warhead.MissleExp = AddFarSound(root, Sfx::Blast);
  warhead.ExpEffetpar = AddBlastEffect(root);
  warhead.FireEfeectRocket = root.AddChild("Exhaust", -kForward);
  warhead.FireEfeectRocket->Add<ParticleSystem>(kExhaust, true);
}

void BuildTracer(Object& root) {
  auto& streak = root.Add<LineRenderer>();
  // The points are relative to the object, so the streak moves and turns with it, reaching from
  // its position to 5 units behind.
  streak.useWorldSpace = false;
  streak.positions = {Vec3(0), kForward * -5.0f};
  streak.width = 0.14f;
  streak.color = Rgb(0xffe27a);
  root.Add<bullttScript>();
}

void BuildDamageNumber(Object& root) {
  Object& layer = kit::Layer(root, "Overlay", -2);
  // The text starts empty; the number is written later through `Te`.
  root.Add<DamageNumberSc>().Te = kit::Text(layer, "Number", Centered({90, 40}), "", theme::Outlined(30, theme::kGold));
}

}  // namespace

// Dust and sparks both fly forward, so whoever spawns this has to turn it to face out of the
// surface that was hit.
Template ImpactSmokeTemplate() {
  return {"ImpactSmoke", [](Object& root) {
            root.Add<ParticleSystem>(kDust, true);
            root.Add<ParticleSystem>(kSparks, true);
          }};
}

Template TracerTemplate() { return {"Tracer", BuildTracer}; }

Template BulletTemplate() {
  return {"Bullet", [](Object& root) {
            // Starts as the plain tracer, so that both kinds look the same in flight.
            BuildTracer(root);
            // A trigger reports what it touches without pushing it, so a bullet does not shove
            // what it strikes.
            root.Add<SphereCollider>(0.25f).isTrigger = true;
            auto& body = root.Add<RigidBody>();
            body.useGravity = false;
            body.freezeRotation = true;
            auto& strike = root.Add<BulletScript>();
            // Blood and grit are templates in their own right, so a splash is an object apart from
            // the bullet.
            strike.BloodPrefab = {"BloodSplash", [](Object& splash) { splash.Add<ParticleSystem>(kBlood, true); }};
            strike.TrabPrefab = {"Grit", [](Object& grit) { grit.Add<ParticleSystem>(kGrit, true); }};
            // Turned back towards the shooter, so that what flies off flies out of what was struck.
            strike.BloodSpawn = root.AddChild("BloodSpawn", Vec3(0), Euler(0, 180, 0));
          }};
}

Template GrenadeTemplate() {
  return {"Grendle", [](Object& root) {
            root.Add<MeshRenderer>(PickupMesh("Grenade"));
            root.Add<SphereCollider>(0.35f);
            // Unlike the rocket it keeps gravity and free rotation, so it falls in an arc and can
            // roll.
            root.Add<RigidBody>();
            auto& grenade = root.Add<GrendleScropt>();
            grenade.ExpoEffect = AddBlastEffect(root);
            grenade.expoo = AddFarSound(root, Sfx::Blast);
          }};
}

void AddEffectsRelays(Scene& scene) {
  Object& object = scene.Create("FxMandid");
  // Comes before the relay, which needs a view on its object.
  object.Add<NetworkView>(views::kEffects);
  object.Add<BullitFX>().BullitObject = TracerTemplate();
  AddEffectsRelay(object);
}

void AddEffectsRelay(Object& object) {
  auto& relay = object.Add<FxMandid>();
  relay.impactSounds = ImpactSounds();
  // The sounds are fetched when a shot's object is built, not when the relay is set up.
  relay.Fireobject = {"Fire", [](Object& root) { root.Add<ScFire>().sounds = ShotSounds(); }};
  relay.FireSmoke = ImpactSmokeTemplate();
  relay.BullitObject = BulletTemplate();
  relay.RPGObject = {"Rocket", BuildRocket};
}

void EquipForFighting(Object& character) {
  // Passes the function itself, so that dropped loot is built just like the loot that lies on the
  // island.
  character.Add<LootReceiver>(PickupTemplate);
  // A default for every character; the bot template clears it again afterwards.
  character.Add<WorldLink>().BoomWood = SoundOf(Sfx::WoodBreaks);
  auto& blood = character.Add<EfBlood>();
  // One system at chest height stays on the character and is used again for each hit, unlike the
  // bullet's splash.
  blood.BloodPart = character.AddChild("Blood", {0, 2.8f, 0}).Add<ParticleSystem>(kBlood);
  blood.DamageNumber = {"DamageNumber", BuildDamageNumber};
  blood.Damagenub = {9, 11, 12, 14, 15, 18};
}

}  // namespace zd
