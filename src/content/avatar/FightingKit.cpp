// The points, sounds and effects of the fight that only the owner's copy needs.
#include "combat/effects/EfBlood.h"
#include "combat/explosives/AimLine.h"
#include "content/avatar/Hud.h"
#include "content/combat/Effects.h"
#include "content/figure/Character.h"
#include "content/island/IslandParts.h"
#include "content/models/Palette.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/presentation/ChangeWeaponHand.h"

namespace zd {
namespace {

// Sets up one launch point per posture and the aim line, which is two arcs drawn over each other.
// The launch points hang from the root itself, so hiding the aim line leaves them active.
void AddGrenadeAim(Throwing& throwing, Object& root) {
  // By posture. Each is turned as the aim line is, so that a grenade follows the line.
  constexpr Spot kHands[] = {{{1.4f, 3.2f, 1.4f}, 5.68f}, {{1.4f, 2.2f, 1.4f}, 6.2f}, {{1.4f, 0.9f, 1.4f}, -7.62f}};
  for (std::size_t i = 0; i < std::size(kHands); ++i) {
    throwing.GrandLoca[i] = root.AddChild("GrandLoca", kHands[i].position, kHands[i].Rotation());
  }
  Object& pivot = root.AddChild("LineForGrendle").SetActive(false);
  throwing.LineForGrendle = pivot.Add<Linegrandletarget>();
  // The pivot is before the chest and looks down; the line starts from the right hand, along the line of sight.
  constexpr float kPivotDip = 29;
  // The arc's upward tilt cancels the pivot's dip: with the pivot pitched down by 29 degrees, 29 -
  // 29 leaves the line level with the view.
  Object& line = pivot.AddChild("Arc", {1.2f, 0.8f, 0.15f}, Euler(-kPivotDip, 0, 0));
  // Built on the first call and shared by later ones, so a change to this material would show on
  // every aim line.
  static const MaterialRef kOverTheArm = MakeMaterial({.color = Rgb(0xffe040, 0.85f),
                                                       .shading = Material::Shading::Unlit,
                                                       .blend = Material::Blend::Transparent,
                                                       .showsThroughWalls = true});
  line.Add<MeshRenderer>(nullptr, kOverTheArm).castsShadow = false;
  // A pale band, and a bright thread along its middle.
  auto& band = line.Add<LineMesh>();
  band.meshWidth = 0.25f;
  // The thread is a child of the band's object, so it moves and is hidden with it. At 0.06 wide
  // against 0.25, it leaves about 0.095 of the band showing on either side.
  auto& thread = line.AddChild("Thread").Add<ScriptLineGrendl>();
  auto& ribbon = thread.Self().Add<LineRenderer>();
  ribbon.width = 0.06f;
  ribbon.color = Rgb(0xfff6c0);
  // Both arcs need the same angle and resolution, or the thread would stray from the middle of the
  // band.
  for (ThrowArc* arc : std::initializer_list<ThrowArc*>{&band, &thread}) {
    arc->angle = Throwing::kThrowLift;
    arc->resolution = 40;
  }
}

/// The owner's own sights and sounds of a shot, at the muzzle of whatever gun is in hand.
void AddGunPoints(PlayerSettingScriptNow& avatar) {
  // These points become children of the muzzle object, so they follow it without being updated.
  // The avatar must already have a ChangeWeaponHand whose muzzle is set.
  Object& muzzle = *avatar.Self().Get<ChangeWeaponHand>().muzzle;
  Gunfire& gunfire = avatar.gunfire;
  gunfire.bulletSpawn00 = muzzle.AddChild("bulletSpawn00");
  avatar.stance.bulletSpawnForLinePower = muzzle.AddChild("bulletSpawnForLinePower");
  gunfire.FireLoca = avatar.stance.bulletSpawnForLinePower->AddChild("FireLoca");
  gunfire.FirelightEfeect = AddMuzzleFlash(muzzle, "FirelightEfeect");
  // The light sits on the flash's own object, so switching that object on or off covers both.
  gunfire.FirelightEfeect->Add<Light>(Light::Kind::Point, Rgb(0xffc870), 1.2f, 12);
}

// The glow is built inactive and has to be activated to be seen.
Object& AddHealingGlow(Object& root) {
  constexpr Color kGreen = Rgb(0x58ff88);
  Object& glow = root.AddChild("AfterDrinkEffect", kUp * 2.0f).SetActive(false);
  // The end colour is the same green with no opacity, so particles fade out instead of vanishing
  // at full strength.
  glow.Add<ParticleSystem>(ParticleEffect{.shape = ParticleEffect::Shape::Glow,
                                          .count = 24,
                                          .lifetime = 1.3f,
                                          .speed = 1,
                                          .radius = 1.7f,
                                          .gravity = -4,
                                          .startSize = 0.6f,
                                          .endSize = 0.2f,
                                          .startColor = kGreen,
                                          .endColor = kGreen.WithAlpha(0)},
                           true);
  return glow;
}

}  // namespace

// The root is the kit object that BuildHud adds beneath the interface, not the avatar itself.
// Sounds and body points go on it, while the gun points go on the avatar's muzzle. The references
// are stored in the avatar's parts, which use them later, so a part added there needs its
// reference filled in here.
void AddFightingKit(PlayerSettingScriptNow& avatar, Object& root) {
  // Each call adds a separate source, so one effect can play without cutting off another. They are
  // not positional because they are the owner's own sounds and should not vary with the camera's
  // distance.
  const auto sound = [&](Sfx effect) -> AudioSource& {
    auto& source = root.Add<AudioSource>(SoundOf(effect));
    source.positional = false;
    source.volume = 0.6f;
    return source;
  };
  avatar.gunfire.Gun_Sounds = ShotSounds();
  avatar.gunfire.SmokeFireWhenReciveTarger = ImpactSmokeTemplate();
  avatar.gunfire.bulletLinePoowerPrefab = TracerTemplate();
  AddGunPoints(avatar);

  Melee& melee = avatar.melee;
  melee.ShootByHandObject = root.AddChild("ShootByHandObject", {0.3f, 2.2f, 0.7f});
  melee.FightWithHand = sound(Sfx::Punch);
  melee.WallChoping = sound(Sfx::WoodHit);
  melee.HitAxe =
      root.AddChild("HitAxe", {0.5f, 2.6f, 2.6f}).Add<ParticleSystem>(island::Debris(palette::kTimber, 10, 0.3f));
  AddGrenadeAim(avatar.throwing, root);

  // Negative z is behind the body, so this point lies 4 units to the rear, while the two melee
  // points above lie in front.
  avatar.inventory.swawpnWeapon = root.AddChild("swawpnWeapon", {0, 1.2f, -4});
  avatar.medicine.StartDrink = sound(Sfx::Drink);
  avatar.medicine.AfterDrink = sound(Sfx::Pickup);
  avatar.medicine.AfterDrinkEffect = AddHealingGlow(root);
  avatar.damage.sourcehurt = sound(Sfx::Hurt);
  avatar.building.PropCreateSound = sound(Sfx::Build);
}

}  // namespace zd
