/*
 * Assembles the player avatars of both match modes from one recipe. BuildFighter makes the body
 * that bots share; BuildAvatar then adds the player's own components and fills in the references
 * they hold to one another. The two templates differ in their name and in the mode flag passed to
 * BuildAvatar. The interface is only recorded here as a template, and its builder later reads the
 * flag from the avatar.
 */
#include "content/avatar/AvatarTemplate.h"

#include "combat/effects/EfBlood.h"
#include "combat/explosives/Explosives.h"
#include "content/avatar/Hud.h"
#include "content/combat/Effects.h"
#include "content/combat/Props.h"
#include "content/figure/Character.h"
#include "content/models/Items.h"
#include "content/sounds/Sounds.h"
#include "match/TeamNumber.h"
#include "platform/audio/AudioSource.h"
#include "platform/net/AnimatorSync.h"
#include "platform/net/TransformSync.h"
#include "platform/physics/CharacterController.h"
#include "player/AnPlayer.h"
#include "player/JoystickSett.h"
#include "player/LookReceiver.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/CubeForCamera.h"
#include "player/camera/TakeCamera.h"

namespace zd {
namespace {

CubeForCamera& AddCameraAnchor(Object& root) {
  // Where the camera would be with the anchor at rest: straight back, to either side, and raised.
  constexpr Vec3 kRest = Stance::kStandingView;
  constexpr std::array<Vec3, 4> kProbes{{{0, 0, -5.3f}, {-0.6f, 0, -5}, {0.6f, 0, -5}, {0, 1.05f, -5}}};
  auto& anchor = root.AddChild("CubeCamera", kRest).Add<CubeForCamera>();
  // The probes are children of the root, not of the anchor, so they keep marking the resting view
  // when the anchor moves. The first ends up 5.3 straight behind the anchor's rest position.
  for (std::size_t i = 0; i < kProbes.size(); ++i) anchor.CubeColl[i] = root.AddChild("CubeColl", kRest + kProbes[i]);
  return anchor;
}

// The root must already hold a child named Hips, so the body has to be built first.
Object& AddAxeAtBelt(Object& root) {
  // Its haft runs across the small of the back, the head up by the left side.
  Object& axe = root.FindChild("Hips")->AddChild("AxeObject", {0.1f, -0.4f, -0.5f}, Euler(0, 0, 25));
  axe.Add<MeshRenderer>(WeaponMeshes()[WeaponNumber::kAxe]);
  return axe;
}

void BuildAvatar(Object& root, bool huntersMode) {
  // The avatar starts with the solo tag, which counts as alive, until something gives it another
  // team.
  BuildFighter(root.SetTag(tags::kSolo));
  root.Add<FxDamage2>();
  root.Add<TakeCamera>();
  root.Add<TeamNumber>();

  // Their frame steps run in this order: controls, then movement, then everything else.
  root.Add<JoystickSett>();
  auto& movement = root.Add<AnPlayer>();
  auto& avatar = root.Add<PlayerSettingScriptNow>();

  movement.FootSteps = root.Add<AudioSource>(SoundOf(Sfx::Footsteps));
  // One looping source serves all steps, so movement has to start and stop it rather than play a
  // sound per step.
  movement.FootSteps->loop = true;
  movement.FootSteps->positional = false;
  movement.FootSteps->volume = 0.35f;

  avatar.IsHuntersMode = huntersMode;
  // The blood effect is looked up, not created, so it has to be on the root by now.
  avatar.damage.bloodParticleSystem = root.Get<EfBlood>().BloodPart;
  avatar.melee.AxeObject = AddAxeAtBelt(root).SetActive(!huntersMode);  // Hunters and hunted have no axe.
  avatar.camerawork = AddCameraAnchor(root);
  auto& thrower = root.Add<TossGrendle>();
  thrower.GrendleIbject = GrenadeTemplate();
  thrower.LocationGrendle = root.AddChild("LocationGrendle");
  avatar.building.props = PropTemplates();
  avatar.Interface = {"Interface", BuildHud};
}

}  // namespace

void BuildFighter(Object& root) {
  root.Add<NetworkView>();
  root.Add<CharacterController>();
  DressCharacter(root);
  EquipForFighting(root);
  root.Add<LookReceiver>();
  root.Add<TransformSync>();
  root.Add<AnimatorSync>();
}

Template HunterTemplate() {
  // Both template names begin with the same marker, and the suffix tells this one apart.
  return {std::string(PlayerSettingScriptNow::kTemplateMarker) + "Hunter",
          [](Object& root) { BuildAvatar(root, true); }};
}

Template AvatarTemplate() {
  return {std::string(PlayerSettingScriptNow::kTemplateMarker), [](Object& root) { BuildAvatar(root, false); }};
}

}  // namespace zd
