/*
 * Keeps the owner's posture and the flags for what is in hand, and turns each change into
 * animation parameters, HUD buttons, camera placement and look calls to the other copies. The
 * button handlers and ModesPlayer change that state at once, while StepSprint and StepZipLine move
 * the avatar a little on each call. The animation's "State" depends on both the posture and
 * IsModeWeapon, so the order in which a change sets them matters. Scope and zip line have flags of
 * their own, and a sprint cannot begin on the zip line.
 */
#include "player/Stance.h"

#include "common/Weapons.h"
#include "platform/render/Camera.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/CubeForCamera.h"

namespace zd {
namespace {

using ButtonSet = AvatarHud::ButtonSet;

struct PostureRow {
  Vec3 cameraAnchor;
  float sprintSpeed;      // Units a second.
  float sprintAnimation;  // "Speed_f".
};
// Indexed by the number of the Posture, so the rows must stay in the order standing, crouching,
// prone.
constexpr PostureRow kPostures[] = {
    {Stance::kStandingView, 11.2f, 1.8f},
    {{1.2f, 3.2f, 0}, 8, 0.7f},
    {{1.2f, 3.2f, 0.9f}, 5, 0.7f},
};

constexpr Vec3 kKnockedDownView{0, 3.95f, -3};

struct Lens {
  float fieldOfView, nearClip;
};
constexpr Lens kNakedEye{60, 0.3f}, kScope3{30, 8}, kScope6{8, 10};
/// Where tracers start, beside the muzzle, with the gun at the hip and with it raised to the eye.
constexpr Vec3 kBulletSpawnAtHip{-0.95f, 0.36f, 2.59f}, kBulletSpawnScoped{-1.1f, 0.7f, 2.6f};

constexpr float kZipLineSpeed = 25;
constexpr float kOutOfTheWorld = -600;

}  // namespace

// IsModeWeapon picks the upright pose, so a caller that changes it must do so before this call.
// Crouching and prone look the same with or without a weapon.
void Stance::Assume(Posture next) {
  posture = next;
  const int upright = IsModeWeapon ? AnimationState::kArmed : AnimationState::kUnarmed;
  avatar.animator->SetInteger("State", IsStanding()   ? upright
                                       : IsCroshing() ? AnimationState::kCrouching
                                                      : AnimationState::kProne);
  PlaceView(kPostures[static_cast<int>(posture)].cameraAnchor);
}

void Stance::ViewKnockedDown() { PlaceView(kKnockedDownView); }

void Stance::PlaceView(Vec3 anchor) { avatar.camerawork->Self().SetLocalPosition(anchor); }

void Stance::ChrosingButton() {
  if (!avatar.Iscontrol) return;
  Assume(IsCroshing() ? Posture::Standing : Posture::Crouching);
  // Only going down puts the axe away; by the time a second press stands the avatar up, it is
  // already gone.
  if (IsCroshing() && IsModeAxe) PutAxeAway();
}

void Stance::PronoButton() {
  if (!avatar.Iscontrol) return;
  Assume(IsProno() ? Posture::Standing : Posture::Prone);
  if (!IsProno()) return;
  if (IsModeAxe) PutAxeAway();
  if (IsRPG) {
    // The launcher is put away, so standing up later must not take the pose of one in hand.
    IsModeWeapon = false;
    SetLauncherMode(false);
    EmptyHands(WeaponNumber::kEmptyHands);
  }
}

void Stance::ModesPlayer(HandMode mode) {
  const AvatarHud& hud = avatar.hud;
  switch (mode) {
    case HandMode::Axe:
      // Assume writes the unarmed state here, and kAxe then replaces it. The other way round, the
      // axe pose would be lost.
      IsModeWeapon = IsGrendle = false;
      Assume(Posture::Standing);
      avatar.animator->SetInteger("HandMoves", 1);
      avatar.animator->SetInteger("State", AnimationState::kAxe);
      SetAxeMode(true);
      SetLauncherMode(false);
      hud.ShowButtons(ButtonSet::Axe);
      return Wield(WeaponNumber::kAxe);
    case HandMode::NoAxe:
      // The posture is set first because ShowUnarmedIfStanding does nothing in another one, and
      // kAxe would then stay in "State".
      posture = Posture::Standing;
      ShowUnarmedIfStanding();
      return PutAxeAway();
    case HandMode::Grendle:
      // The gun goes on the back, so standing up later must not take the pose of one in hand.
      IsModeWeapon = false;
      IsGrendle = true;
      ShowUnarmedIfStanding();
      SetAxeMode(false);
      SetLauncherMode(false);
      hud.ShowButtons(ButtonSet::Grenade);
      return Wield(WeaponNumber::kGrenade);
    case HandMode::NoGrendle:
      IsGrendle = false;
      ShowUnarmedIfStanding();
      return EmptyHands(WeaponNumber::kEmptyHands);
    case HandMode::RPG:
      // The launcher counts as a weapon here, so standing up later through Assume takes the armed
      // pose.
      IsModeWeapon = true;
      IsGrendle = false;
      ShowUnarmedIfStanding();
      SetAxeMode(false);
      SetLauncherMode(true);
      hud.ShowButtons(ButtonSet::Launcher);
      return Wield(WeaponNumber::kLauncher);
    case HandMode::NoRPG:
      IsModeWeapon = false;
      hud.GunPoint->SetActive(false);
      SetLauncherMode(false);
      ShowUnarmedIfStanding();
      return EmptyHands(WeaponNumber::kEmptyHands);
  }
}

// Each call clears the flag that was tested for it, so with nothing in hand this changes and sends
// nothing.
void Stance::PutToolsAway() {
  if (IsModeAxe) ModesPlayer(HandMode::NoAxe);
  if (IsRPG) ModesPlayer(HandMode::NoRPG);
  if (IsGrendle) ModesPlayer(HandMode::NoGrendle);
}

void Stance::SetGunMode(bool on) {
  IsModeWeapon = on;
  IsGrendle = false;
  SetAxeMode(false);
  SetLauncherMode(false);
  avatar.hud.GunPoint->SetActive(on);
  avatar.hud.ShowButtons(on ? ButtonSet::Gun : ButtonSet::Fists);
  avatar.animator->SetInteger("HandMoves", 1);
  avatar.animator->SetFloat("Speed_f", 0);
  // A crouching or prone avatar keeps its pose; Assume reads IsModeWeapon when it stands up.
  if (IsStanding()) avatar.animator->SetInteger("State", on ? AnimationState::kArmed : AnimationState::kUnarmed);
}

void Stance::SetAxeMode(bool on) {
  IsModeAxe = on;
  avatar.hud.PanalAxe->SetActive(on);
}

void Stance::SetLauncherMode(bool on) {
  IsRPG = on;
  avatar.hud.PanalRPG->SetActive(on);
  avatar.animator->SetBool("IsRPGRocket", on);
}

void Stance::ShowUnarmedIfStanding() {
  if (IsStanding()) avatar.animator->SetInteger("State", AnimationState::kUnarmed);
}

void Stance::Wield(int weaponNumber) {
  avatar.hud.GunPoint->SetActive(weaponNumber == WeaponNumber::kLauncher);
  avatar.SendLook(calls::SwitchWeaponHand, weaponNumber);
  // The gun must be read before ClearDrawnSlot empties the slot, or the other copies would not be
  // told to show it on the back.
  if (const auto gun = avatar.inventory.DrawnGun()) avatar.SendLook(calls::ActiveWeaponBag, *gun);
  avatar.inventory.ClearDrawnSlot();
}

void Stance::EmptyHands(int weaponNumber) {
  avatar.hud.ShowButtons(ButtonSet::Fists);
  avatar.SendLook(calls::SwitchWeaponHand, weaponNumber);
}

void Stance::PutAxeAway() {
  avatar.animator->SetInteger("HandMoves", 1);
  SetAxeMode(false);
  EmptyHands(WeaponNumber::kAxePutAway);
}

void Stance::SpeeeeedMoving() {
  // On the zip line a sprint cannot start, but one already running can still be stopped.
  if (!IsSpeeeeedMoving && IsZipLineMode) return;
  IsSpeeeeedMoving = !IsSpeeeeedMoving;
  avatar.hud.LightSprintButton(IsSpeeeeedMoving);
  avatar.animator->SetBool("IsMove", IsSpeeeeedMoving);
  avatar.hud.SpreadCrosshair(IsSpeeeeedMoving);
}

void Stance::StopSprint() {
  if (IsSpeeeeedMoving) SpeeeeedMoving();
}

void Stance::StepSprint() {
  if (!IsSpeeeeedMoving) return;
  const PostureRow& row = kPostures[static_cast<int>(posture)];
  avatar.animator->SetFloat("Speed_f", row.sprintAnimation);
  // Scaled by the frame time, so the speed does not depend on the frame rate: a standing sprint
  // covers 11.2 * 0.02 = 0.224 units in a frame of 0.02 seconds, a prone one 0.1.
  avatar.Self().Translate(kForward * row.sprintSpeed * avatar.DeltaTime());
  avatar.animator->SetBool("IsMove", true);
  avatar.hud.SpreadCrosshair(true);
}

void Stance::Scope() {
  // Needs both a scope and a drawn gun, for closing as well as for opening. CloseScope makes
  // neither test, so it still works once the gun is put away.
  if (avatar.inventory.WhatIsScope != "none" && avatar.inventory.DrawnGun()) SetScopeView(!DisplayScope);
}

void Stance::CloseScope() {
  if (DisplayScope) SetScopeView(false);
}

void Stance::SetScopeView(bool on) {
  DisplayScope = on;
  // Only the name "6" gets the narrow lens; another scope name gets kScope3.
  const Lens lens = !on ? kNakedEye : avatar.inventory.WhatIsScope == "6" ? kScope6 : kScope3;
  Camera& camera = avatar.CameraOregnal->Get<Camera>();
  camera.fieldOfView = lens.fieldOfView;
  camera.nearClip = lens.nearClip;
  avatar.hud.ScopeEffect6->SetActive(on);
  avatar.hud.GunPoint->SetActive(!on);
  // Raised along the avatar's own axes, whichever way the hand that holds the muzzle is turned.
  const Object& muzzle = *bulletSpawnForLinePower->Parent();
  // The shift is the difference of the two constants, (-0.15, 0.34, 0.01), turned from the
  // avatar's axes into the world's. Without the scope it is zero, which puts the spawn point
  // exactly on the muzzle's origin.
  const Vec3 raised = on ? avatar.Self().Rotation() * (kBulletSpawnScoped - kBulletSpawnAtHip) : Vec3(0);
  bulletSpawnForLinePower->SetLocalPosition(muzzle.InverseTransformPoint(muzzle.Position() + raised));
}

void Stance::StartZipLine(Vec3 start, Vec3 end) {
  // Sends the off look again if the ride has ended within the first second, as on a line shorter
  // than 25 units at kZipLineSpeed.
  avatar.timers.After(1, "CheckIfNotZip", [this] {
    if (!IsZipLineMode) avatar.SendLook(calls::ChangeClothees, 0, ClothesMode::kZipLineOff);
  });
  avatar.Self().SetPosition(start);
  EndZipLine = end;
  StopSprint();
  avatar.SendLook(calls::ChangeClothees, 0, ClothesMode::kZipLineOn);
  IsZipLineMode = true;
}

void Stance::DisableZipLine() {
  // The exchange clears the flag as it reads it, so repeated calls send the off look once per
  // ride.
  if (std::exchange(IsZipLineMode, false)) avatar.SendLook(calls::ChangeClothees, 0, ClothesMode::kZipLineOff);
}

void Stance::StepZipLine() {
  if (!IsZipLineMode) return;
  const Vec3 position = MoveTowards(avatar.Self().Position(), EndZipLine, kZipLineSpeed * avatar.DeltaTime());
  avatar.Self().SetPosition(position);
  // The exact comparison relies on MoveTowards stopping on the end point instead of passing it. At
  // 25 units a second, a frame of 0.02 seconds moves the avatar at most 0.5 units.
  if (Flat(position) == Flat(EndZipLine)) DisableZipLine();
}

void Stance::CanMoveandactivejoystick() {
  avatar.hud.JoyStickTool->SetActive(true);
  CanMoveScreen = true;
}

void Stance::CheckIfIFailDown() {
  // The avatar is also shifted along z, so it does not drop again over the same spot: (10, -601,
  // 20) becomes (10, 40, 70).
  if (const Vec3 at = avatar.Self().Position(); at.y < kOutOfTheWorld) avatar.Self().SetPosition({at.x, 40, at.z + 50});
  if (avatar.gunfire.IsAutoFire && avatar.inventory.DrawnGun()) avatar.hud.MarkTarget(false);
}

}  // namespace zd
