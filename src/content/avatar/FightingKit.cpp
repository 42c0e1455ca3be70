// The points, sounds and effects of the fight that only the owner's copy needs.
#include "combat/effects/EfBlood.h"
#include "combat/explosives/AimLine.h"
#include "content/avatar/Hud.h"
#include "content/combat/Effects.h"
#include "content/island/IslandParts.h"
#include "content/models/Palette.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

void AddGrenadeAim(Throwing& throwing, Object& root) {
  // By posture. Each is turned as the aim line is, so that a grenade follows the line.
  constexpr Spot kHands[] = {{{0.2f, 3.2f, 1.4f}, 5.68f}, {{0.2f, 2.2f, 1.4f}, 6.2f}, {{0.2f, 0.9f, 1.4f}, -7.62f}};
  for (std::size_t i = 0; i < std::size(kHands); ++i) {
    throwing.GrandLoca[i] = root.AddChild("GrandLoca", kHands[i].position, kHands[i].Rotation());
  }
  Object& line = root.AddChild("LineForGrendle").SetActive(false);
  throwing.LineForGrendle = line.Add<Linegrandletarget>();
  line.Add<LineRenderer>().color = Rgb(0xff5040, 0.8f);
  line.Get<LineRenderer>().width = 0.12f;
  constexpr float kLineDip = 29;  // The line's object looks this far below the camera.
  auto& arc = line.Add<ScriptLineGrendl>();
  arc.velocity = Throwing::kThrowSpeed;
  arc.angle = kLineDip + Throwing::kThrowLift;
  arc.resolution = 40;
}

Object& AddHealingGlow(Object& root) {
  constexpr Color kGreen = Rgb(0x58ff88);
  Object& glow = root.AddChild("AfterDrinkEffect", kUp * 2.0f).SetActive(false);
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

void AddFightingKit(PlayerSettingScriptNow& avatar, Object& root) {
  const auto sound = [&](Sfx effect) -> AudioSource& {
    auto& source = root.Add<AudioSource>(SoundOf(effect));
    source.positional = false;
    source.volume = 0.6f;
    return source;
  };
  avatar.gunfire.Gun_Sounds = ShotSounds();
  avatar.gunfire.SmokeFireWhenReciveTarger = ImpactSmokeTemplate();
  avatar.gunfire.bulletLinePoowerPrefab = TracerTemplate();

  Melee& melee = avatar.melee;
  melee.ShootByHandObject = root.AddChild("ShootByHandObject", {0.3f, 2.2f, 0.7f});
  melee.FightWithHand = sound(Sfx::Punch);
  melee.WallChoping = sound(Sfx::WoodHit);
  melee.HitAxe =
      root.AddChild("HitAxe", {0.5f, 2.6f, 2.6f}).Add<ParticleSystem>(island::Debris(palette::kTimber, 10, 0.3f));
  AddGrenadeAim(avatar.throwing, root);

  avatar.inventory.swawpnWeapon = root.AddChild("swawpnWeapon", {0, 1.2f, -4});
  avatar.medicine.StartDrink = sound(Sfx::Drink);
  avatar.medicine.AfterDrink = sound(Sfx::Pickup);
  avatar.medicine.AfterDrinkEffect = AddHealingGlow(root);
  avatar.damage.sourcehurt = sound(Sfx::Hurt);
  avatar.damage.bloodParticleSystem = avatar.Self().Get<EfBlood>().BloodPart;
  avatar.building.PropCreateSound = sound(Sfx::Build);
}

}  // namespace zd
