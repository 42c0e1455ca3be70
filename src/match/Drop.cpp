/*
 * Takes the player from the waiting area to the ground: boarding, ride, jump, fall, glide and
 * landing. Step does nothing until both start flags are set, and then further flags choose the
 * phase. During the ride the avatar is parked on a distant floor with its own camera off, and the
 * jump moves it to the aeroplane. Below a set height the fall becomes a glide. Landing restores
 * gravity, camera and buttons, and sets the zone, the bots and the loot going.
 */
#include "match/Drop.h"

#include "match/StateControlScript.h"
#include "match/aeroplane/LinePlaneSc.h"
#include "match/aeroplane/MoveAirPlaneScr.h"
#include "match/scenery/ActiveFaMap.h"
#include "match/scenery/Hidemeso.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Soundscape.h"
#include "platform/math/Bounds.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "player/AnPlayer.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/CameraFollow.h"
#include "world/Showing.h"
#include "world/fixtures/BoxxItemScript.h"

namespace zd {
namespace {

/// Riders wait on an unseen floor far from the island.
constexpr Bounds kParkingBox{{1360, 33.9f, 6958}, {2022, 33.9f, 7605}};
// The aeroplane's x from which one may jump, and at which one must.
constexpr float kDoorOpensAt = 2500;
// Lower than the opening because the aeroplane flies towards smaller x: at 2600 there is no button
// yet, at 2400 there is, and at 700 the jump is forced.
constexpr float kLastExitAt = 700;
// Compared with the avatar's y, so it is a height in the world and not above the ground beneath.
constexpr float kGliderHeight = 500;
// Set at boarding and kept until landing puts back the value for walking.
constexpr float kFreeFallGravity = 5;

void DestroyIfThere(Object* object) {
  if (object) object->Destroy();
}

}  // namespace

void Drop::SetUp() {
  AirPlane = avatar.GetScene().FindFirst<MoveAirPlaneScr>();
  if (AirPlane) AirPlane->Self().SetActive(false);
  // The handle is kept so that the hidden scenery can be shown again for the glide and destroyed
  // afterwards.
  avatar.timers.After(2, "WhereUnderHouse", [this] {
    underhousebuld = avatar.GetScene().FindWithTag(tags::kGlideScenery);
    SetActive(underhousebuld, false);
  });
}

void Drop::Step() {
  if (!HasBoarded()) return;
  // The order lets one step pass through several phases: boarding sets the flag for the ride, and
  // a forced jump in the ride sets the flag for the fall.
  if (std::exchange(onceforPlane, false)) Board();
  if (IminPlane) Ride();
  if (IjumpedAndImInAir) Fall();
}

void Drop::Board() {
  Stance& stance = avatar.stance;
  stance.DisableZipLine();
  if (stance.IsModeAxe) stance.ModesPlayer(Stance::HandMode::NoAxe);
  avatar.building.SetWood(Building::kStartingWood);
  stance.CanMoveScreen = false;
  avatar.settings.ExitSettingButton();
  Park();

  const AvatarHud& hud = avatar.hud;
  SetAllActive(std::array{hud.ArrowPlayer, hud.CanvasWhatIHaveWeapons, hud.JoyStickTool, hud.State1UI, hud.SpeeedButton,
                          hud.SettingButtonn},
               false);
  // Leaving building mode brings the crouch button back, and it stays for the fall.
  if (avatar.building.IsModeBuilding) avatar.building.SetBuildingMode(false);
  avatar.SCS->HideMap();

  AirPlane->StartMove = AirPlane->turncam = true;
  AirPlane->Self().SetActive(true);
  avatar.CameraOregnal->Get<CameraFollow>().ijumoedandinair = true;
  // The avatar's camera and listener stay off for the whole ride, and Jump turns both on again.
  avatar.CameraOregnal->Get<Camera>().SetEnabled(false);
  avatar.CameraOregnal->Get<AudioListener>().SetEnabled(false);
  IminPlane = true;

  ClearWaitingArea();
  avatar.squad.Board();
  avatar.population.Board();
  avatar.presence.ReportPlaying();
}

void Drop::Park() {
  avatar.ReleaseControls();
  avatar.Iscontrol = false;
  avatar.AnimPlayer->FootSteps->Stop();
  avatar.StopStride();
  avatar.AnimPlayer->gravity = kFreeFallGravity;
  // Whatever speed the last step had would carry the rider off the floor.
  avatar.AnimPlayer->moveDirection = Vec3(0);
  Random& random = avatar.GetClient().random;
  const auto& [low, high] = kParkingBox;
  // Riders are spread at random over the floor, with x from 1360 to 2022 and z from 6958 to 7605.
  // The height is the same for all, as both corners have a y of 33.9.
  avatar.Self().SetPosition({random.Float(low.x, high.x), low.y, random.Float(low.z, high.z)});
  avatar.Self().SetLocalRotation(Euler(0, -90, 0));
}

void Drop::ClearWaitingArea() {
  const Scene& scene = avatar.GetScene();
  DestroyIfThere(scene.Find("Gedar"));
  DestroyIfThere(scene.Find("CharFakeFake"));
  DestroyIfThere(scene.FindWithTag(tags::kWaitingScenery));
  if (auto* lamps = scene.FindFirst<Hidemeso>()) lamps->WhatHide(Hidemeso::kRunwayLights);
  scene.FindFirst<LinePlaneSc>()->ShowLine();
  scene.FindFirst<ActiveFaMap>()->ActiveFaaMap();
  // Stays set through the ride and the first 12 seconds after the jump, until ActiveRealMap clears
  // it.
  avatar.SCS->IsHideAll = true;
}

void Drop::Ride() {
  avatar.AnimPlayer->ImInAir();
  avatar.hud.MiniMap->SetActive(false);
  const float x = AirPlane->Self().Position().x;
  // The button's own state shows whether the door has opened already, so the timer is started once
  // and not at each step.
  if (x <= kDoorOpensAt && !JumpButton->IsActiveSelf()) {
    JumpButton->SetActive(true);
    avatar.timers.Every(0, 1, "ManForParashotScript", [this] { ManForParashotScript(); });
  }
  if (x > kLastExitAt) return;
  Jump();
  // Only the forced exit stops the show here. After a jump by the button others keep jumping until
  // the player lands.
  avatar.timers.Cancel("ManForParashotScript");
}

void Drop::ManForParashotScript() {
  // The timer can outlive the aeroplane, which is destroyed 45 seconds after the jump.
  if (!AirPlane) return;
  Random& random = avatar.GetClient().random;
  const Quat heading = Euler(0, random.Int(10, 339), 0);
  Object& man = avatar.GetScene().Instantiate(ManWithParashot, AirPlane->Self().Position() + kUp * 5.0f, heading);
  man.Destroy(random.Int(10, 17));
}

void Drop::HideMineMap() { avatar.hud.MiniMap->SetActive(false); }

void Drop::Jump() {
  // Tests and clears the flag in one go, so a second press, or a press outside the ride, does
  // nothing.
  if (!std::exchange(IminPlane, false)) return;
  IjumpedAndImInAir = true;
  avatar.Iscontrol = true;
  avatar.ReleaseControls();
  // Brings the avatar from the parking floor to a point just above the aeroplane.
  avatar.Self().SetPosition(AirPlane->Self().Position() + kUp * 10.0f);
  avatar.animator->SetBool("Fly", true);
  avatar.animator->ResetTrigger("Grounded");
  avatar.GetClient().Get<Soundscape>().PlayFlat(JumpSound);

  avatar.CameraOregnal->Get<Camera>().SetEnabled(true);
  avatar.CameraOregnal->Get<AudioListener>().SetEnabled(true);
  // From this height the view must reach far: the far clip is 3000 here and goes back to 500 on
  // landing.
  SetCamera(8, 3000, 10);
  AirPlane->TurnOffCam();
  // It flies on for a while after the player has left it.
  AirPlane->Self().Destroy(45);

  avatar.SCS->HideMap();
  JumpButton->SetActive(false);
  SetAllActive(std::array{avatar.hud.JumpPlayerinEarthButton1, avatar.hud.handjoystick, avatar.hud.handjoystick2},
               false);
  SetAllActive(std::array{avatar.hud.ArrowPlayer, avatar.hud.SettingButtonn}, true);

  Timers& timers = avatar.timers;
  timers.After(2, "CanMoveandactivejoystick", [this] { avatar.stance.CanMoveandactivejoystick(); });
  timers.After(12, "ActiveRealMap", [this] { ActiveRealMap(); });
  // Half a second after the real map is switched on, so that the substitute does not vanish before
  // there is something in its place.
  timers.After(12.5f, "DesFaMap", [this] { DestroyIfThere(avatar.GetScene().FindWithTag(tags::kSubstituteMap)); });
}

void Drop::ActiveRealMap() {
  avatar.SCS->IsHideAll = avatar.SCS->IsCanHidePartsMap = false;
  SetActive(underhousebuld, true);
}

void Drop::Fall() {
  avatar.animator->SetBool("IsMove", true);
  avatar.hud.SpreadCrosshair(true);
  avatar.hud.MiniMap->SetActive(true);
  forinaircount -= avatar.DeltaTime();
  const bool grounded = avatar.Self().Get<CharacterController>().IsGrounded();
  // The count starts at 4 and is rounded, so 0.4 already passes as 0 and a landing can count after
  // about three and a half seconds. The glider must also be open, so touching something above the
  // glide height does not end the fall.
  if (RoundToInt(forinaircount) <= 0 && ImInGlider && grounded) return Land();
  if (avatar.Self().Position().y < kGliderHeight) Glide();
}

void Drop::Glide() {
  avatar.animator->SetBool("Fly", false);
  avatar.animator->SetBool("Hanging", true);
  avatar.animator->ResetTrigger("Grounded");
  // Glide is called at every step below the height. The poses are set each time, but what follows
  // happens once.
  if (std::exchange(ImInGlider, true)) return;
  avatar.SendLook(calls::ActiveGlider, 1);
  avatar.GetClient().Get<Soundscape>().PlayAt(OpenGlider, avatar.Self().Position());
  // A landing within these 10 seconds destroys the scenery first, and the timer then finds nothing
  // to do.
  avatar.timers.After(10, "HideUnderHouseTemp", [this] { DestroyIfThere(underhousebuld.Get()); });
}

void Drop::Land() {
  // Clearing the first flag stops Step from calling Fall, so the landing is handled once.
  IjumpedAndImInAir = ImInGlider = false;
  StopSendYourClother = true;
  avatar.AnimPlayer->gravity = AnPlayer::kGravityOnFoot;
  for (const char* pose : {"Fly", "Hanging", "IsMove"}) avatar.animator->SetBool(pose, false);
  avatar.animator->SetBool("InEarthAfterFly", true);
  avatar.SendLook(calls::ActiveGlider, 0);
  avatar.SendLook(calls::HideWind);

  avatar.CameraOregnal->Get<CameraFollow>().ijumoedandinair = false;
  SetCamera(4.58f, 500, 1);
  ShowGroundButtons();
  avatar.hud.SpreadCrosshair(false);

  DestroyIfThere(underhousebuld.Get());
  avatar.GetScene().FindFirst<LinePlaneSc>()->HideLine();
  avatar.SCS->IsCanHidePartsMap = true;
  // Needed after a jump by the button, which leaves this timer running.
  avatar.timers.Cancel("ManForParashotScript");
  BeginFight();
}

void Drop::BeginFight() {
  avatar.zone.Land();
  avatar.botWaves.OnLanded();
  avatar.timers.After(10, "ResendMyTag", [this] { avatar.squad.ResendMyTag(); });
  // The loot is looked up when the timer fires, and a scene without any is accepted.
  avatar.timers.After(1, "EnableItems", [this] {
    if (auto* loot = avatar.GetScene().FindFirst<BoxxItemScript>()) loot->Enablee();
  });
  avatar.timers.After(2, "CheckStyleWeapon", [this] { avatar.settings.CheckStyleWeapon(); });
}

void Drop::ShowGroundButtons() {
  const AvatarHud& hud = avatar.hud;
  // ArrowPlayer and SettingButtonn are not in the list because the jump has already brought them
  // back.
  SetAllActive(std::array{hud.JumpPlayerinEarthButton1, hud.handjoystick, hud.handjoystick2, hud.SpeeedButton,
                          hud.State1UI, hud.CanvasWhatIHaveWeapons},
               true);
}

void Drop::SetCamera(float distance, float farClip, float cullMultiplier) {
  avatar.CameraOregnal->Get<CameraFollow>().distance = distance;
  Camera& camera = avatar.CameraOregnal->Get<Camera>();
  camera.farClip = farClip;
  camera.cullDistanceMultiplier = cullMultiplier;
}

}  // namespace zd
