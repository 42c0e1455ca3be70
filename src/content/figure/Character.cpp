/*
 * Builds a person's object tree. AddBody makes the joints and the mannequin; DressCharacter then
 * hangs weapons, gear, sounds and effects on them and fills in the references of the presentation
 * components, while DressFigure stops at the body and a simpler animation graph. The steps in
 * DressCharacter have an order: the equipment looks up joints by name, and the looks take their
 * sounds from the WeaponLinker that the equipment added.
 */
#include "content/figure/Character.h"

#include "common/Tags.h"
#include "content/figure/Anatomy.h"
#include "content/figure/CharacterGraph.h"
#include "content/figure/Disguises.h"
#include "content/figure/Outfits.h"
#include "content/models/GearModels.h"
#include "content/models/Items.h"
#include "content/sounds/Sounds.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "player/presentation/ChangeBodyMat.h"
#include "player/presentation/ChangeClothesAndOther.h"
#include "player/presentation/ChangeWeaponHand.h"
#include "player/presentation/FireAndOtherEffect.h"
#include "player/presentation/SoundFiresLinker.h"
#include "player/presentation/SoundsSrcipt.h"
#include "player/presentation/StateWeapons.h"
#include "player/presentation/WeaponLinker.h"

namespace zd {
namespace {

using namespace anatomy;

constexpr int kFirstOutfit = 19;  // Until its owner says otherwise: nobody is ever invisible.
constexpr float kReviveReach = 4.5f;
constexpr Vec3 kOverhead{0, 4.6f, 0.85f};  // Where raised hands hold a bar.

// Joint names are the link to other code: clips, kLimbJoints and the FindChild calls below address
// the joints by these strings. Waist carries no mesh and holds Chest, so a motion can turn the two
// separately, and the head and arms follow both.
Mannequin& AddBody(Object& root, int outfit) {
  Object& body = root.AddChild("Body");
  Object& hips = body.AddChild("Hips", {0, kHipHeight, 0});
  Object& chest = hips.AddChild("Waist", {0, kWaistRise, 0}).AddChild("Chest");
  Object& head = chest.AddChild("Head", {0, kTorso.y, 0});
  for (const auto& [side, x] : {std::pair<std::string, float>{"Left", -1}, {"Right", 1}}) {
    // Multiplying by x mirrors the right shoulder: 0.91 becomes -0.91 for the left, while height
    // and depth stay.
    chest.AddChild(side + "Arm", kRightShoulder * Vec3(x, 1, 1)).AddChild(side + "Forearm", {0, -kUpperArm, 0});
    hips.AddChild(side + "Thigh", {x * kHipSpread, 0, 0}).AddChild(side + "Shin", {0, -kThigh, 0});
  }
  body.FindChild("RightForearm")->AddChild("Grip", {0, -kForearm, 0}, Euler(kGripAtRest));

  auto& renderer = body.Add<MeshRenderer>();
  // The limbs follow the order of kLimbJoints, which an outfit's limbs share, and start without
  // meshes. One more slot comes after them, also on the head. The list is complete before Wear is
  // called.
  for (const char* joint : kLimbJoints) renderer.limbs.push_back({nullptr, body.FindChild(joint)});
  renderer.limbs.push_back({nullptr, head});
  auto& mannequin = body.Add<Mannequin>(Outfits());
  mannequin.Wear(outfit);
  return mannequin;
}

SoundsSrcipt& AddSounds(Object& root) {
  Object& object = root.AddChild("Sounds", {0, kHipHeight, 0});
  // A source for each sound lets them overlap. Looping is asked for where a sound lasts as long as
  // an activity, such as walking or riding the zip line.
  const auto source = [&](Sfx sound, float range, bool loops = false) -> AudioSource& {
    auto& added = object.Add<AudioSource>(SoundOf(sound));
    added.range = range;
    added.loop = loops;
    return added;
  };
  constexpr float kNear = 40, kFar = 90;
  auto& bank = object.Add<SoundsSrcipt>();
  bank.ChikenSound = source(Sfx::Chicken, kFar, true);
  bank.DeathPlayerSound = source(Sfx::Death, kFar);
  bank.AxeOneShot = source(Sfx::Chop, kNear);
  bank.TakeThingFromEarth = source(Sfx::Pickup, kNear);
  bank.ReloadWeapon = source(Sfx::Reload, kNear);
  bank.PunchHand = source(Sfx::Punch, kNear);
  bank.changeweapo = source(Sfx::ChangeWeapon, kNear);
  bank.Walking = source(Sfx::Footsteps, kFar, true);
  bank.ZipLine = source(Sfx::ZipLine, kFar, true);
  bank.ZipAttach = source(Sfx::ZipAttach, kFar);
  bank.DanceMusic1and2and6 = source(Sfx::DanceDisco, kFar, true);
  bank.DanceMusic3 = source(Sfx::DanceRobot, kFar, true);
  bank.DanceMusic4 = source(Sfx::DanceFolk, kFar, true);
  bank.DanceMusic5 = source(Sfx::DanceSwing, kFar, true);
  return bank;
}

/// Returns the muzzle.
Object& AddGunfire(Object& root, Object& holder) {
  Object& muzzle = holder.AddChild("Muzzle", {0, 0.36f, 2});
  const auto addFlash = [&](std::string name) -> Object& { return AddMuzzleFlash(muzzle, std::move(name)); };
  auto& effects = root.Add<FireAndOtherEffect>();
  effects.FireFX = addFlash("FireFX");
  // Not on a joint: those are posed only where there is a picture, and a rocket must fly alike everywhere.
  effects.RpgLocaiton = root.AddChild("RpgLocaiton", {0.9f, 3.7f, 2.6f});

  auto& gunfire = root.Add<SoundFiresLinker>();
  gunfire.WeaponsSounds = ShotSounds();
  gunfire.FireEffectLight = addFlash("FireEffectLight");
  // The light sits on the flash object itself, so showing or hiding the flash switches the light
  // with it.
  gunfire.FireEffectLight->Add<Light>(Light::Kind::Point, Rgb(0xffc870), 1.2f, 12);
  return muzzle;
}

}  // namespace

Object& AddMuzzleFlash(Object& muzzle, std::string name) {
  static const MaterialRef kFlame = MakeMaterial({.shading = Material::Shading::Unlit});
  Object& flash = muzzle.AddChild(std::move(name)).SetActive(false);
  flash.Add<MeshRenderer>(MuzzleFlashMesh(), kFlame);
  return flash;
}

namespace {

void AddEquipment(Object& root, Mannequin& body) {
  auto& linker = root.Add<WeaponLinker>();
  linker.Sounds = AddSounds(root);
  // The chain runs Grip, Wrist, Weapons, so what is in the hand follows the right forearm. Both
  // fields are set before Hold is called.
  linker.wrist = root.FindChild("Grip")->AddChild("Wrist");
  linker.Weapons = linker.wrist->AddChild("Weapons");
  linker.Hold(StateWeapons::kAtRest);
  linker.Weapons->Add<StateWeapons>();

  Object& chest = *root.FindChild("Chest");
  auto& gear = root.Add<ChangeWeaponHand>();
  // Hand and back share one list of meshes, so a weapon has the same shape in both places.
  gear.WeaponHands = gear.WeaponBag = WeaponMeshes();
  gear.WeaponStyles = WeaponSkins();
  gear.Bags = BagMeshes();
  gear.Helmets = HelmetMeshes();
  gear.body = body;
  gear.hand = linker.Weapons->Add<MeshRenderer>();
  // Weapon and bag are two renderers on the same chest object. A lookup by type could not tell
  // them apart, so they are kept in these fields.
  gear.back = chest.Add<MeshRenderer>();
  gear.bag = chest.Add<MeshRenderer>();
  gear.helmet = root.FindChild("Head")->Add<MeshRenderer>();
  // The slings face opposite ways and lie 0.17 apart in depth, so that two weapons on the back do
  // not share one place.
  gear.slings = {chest.AddChild("Sling", {0.25f, 0.25f, -0.55f}, Euler(-68, -90, 0)),
                 chest.AddChild("Sling", {-0.25f, 0.25f, -0.72f}, Euler(-68, 90, 0))};
  gear.muzzle = AddGunfire(root, *linker.Weapons);
  // HoldingBottle in the animation graph finds this object by its name and shows it during the
  // drink. It sits at the middle of the left fist.
  root.FindChild("LeftForearm")->AddChild("Bottle", {0, -kForearm, 0}).SetActive(false).Add<MeshRenderer>(BottleMesh());
  gear.WindFlyingObject = AddWingSuit(root);
  gear.Glider = root.AddChild("Glider", kOverhead).SetActive(false);
  gear.Glider->Add<MeshRenderer>(GliderMesh());
}

void AllowTeamColours(Object& object) {
  static const MaterialRef kEnemy = MakeMaterial({.color = {1, 0.4f, 0.35f}, .emission = {0.3f, 0, 0}});
  // The object must already have its MeshRenderer, which is given a second material slot here.
  object.Get<MeshRenderer>().materials.resize(2);
  object.Add<ChangeBodyMat>().Red = kEnemy;
}

ParticleEffect Feathers() {
  return {.shape = ParticleEffect::Shape::Chip,
          .count = 36,
          .lifetime = 1.5f,
          .speed = 11,
          .radius = 0.8f,
          .gravity = 5,
          .drag = 3,
          .startSize = 0.45f,
          .endSize = 0.3f};
}

ParticleEffect Smoke() {
  return {.count = 18, .lifetime = 0.8f, .speed = 7, .radius = 1, .drag = 4, .startSize = 1.8f, .endSize = 3};
}

void AddLooks(Object& root, Mannequin& body) {
  static const MaterialRef kFriend = MakeMaterial({.color = Rgb(0x3f9dff, 0.4f),
                                                   .shading = Material::Shading::Unlit,
                                                   .blend = Material::Blend::Transparent,
                                                   .showsThroughWalls = true});
  auto& looks = root.Add<ChangeClothesAndOther>();
  looks.body = body;
  // Both fields refer to the same chicken.
  looks.Chicken = looks.ScarOb = AddChicken(root);
  AllowTeamColours(body.Self());
  AllowTeamColours(*looks.Chicken);
  looks.BlueFriends = kFriend;
  // Collider and controller are looked up once, here, so this code does not notice one that is
  // added to the root later.
  looks.BoxPlayer = root.Find<BoxCollider>();
  looks.Charchercontrolplayer = root.Find<CharacterController>();
  looks.SoundsManager = root.Get<WeaponLinker>().Sounds;

  Object& effects = root.AddChild("Effects", {0, 1.5f, 0});
  looks.ChicEffect = effects.Add<ParticleSystem>(Smoke());
  looks.KillChicEffect = effects.Add<ParticleSystem>(Feathers());
  looks.SpotLight = root.AddChild("SpotLight", {0, 4, 1}, Euler(8, 0, 0)).SetActive(false);
  looks.SpotLight->Add<Light>(Light::Kind::Spot, Rgb(0xfff2d0), 2.2f, 70).spotAngle = 60;
  looks.ZipLineMagnatic = root.AddChild("ZipLineMagnatic", kOverhead).SetActive(false);
  looks.ZipLineMagnatic->Add<MeshRenderer>(ZipHookMesh());
  looks.HurtObject = root.AddChild("Hurt", {0, 1.5f, 0}).SetTag(tags::kReviveZone).SetActive(false);
  // Being a trigger, the sphere detects what comes within 4.5 without blocking it.
  looks.HurtObject->Add<SphereCollider>(kReviveReach).isTrigger = true;
}

}  // namespace

void DressCharacter(Object& root) {
  Mannequin& body = AddBody(root, kFirstOutfit);
  AddEquipment(root, body);
  AddLooks(root, body);
  root.Add<Animator>(CharacterGraph());
}

Mannequin& DressFigure(Object& root, int outfit) {
  Mannequin& body = AddBody(root, outfit);
  // This graph includes AddHolds, whose AimingLauncher looks for a component that a plain figure
  // lacks and does nothing without it.
  root.Add<Animator>(BystanderGraph());
  return body;
}

}  // namespace zd
