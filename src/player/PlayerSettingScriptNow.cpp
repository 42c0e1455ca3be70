/*
 * Joins the avatar's parts into one life cycle and one frame. Awake binds the network listeners,
 * Start names and registers the avatar and sets up the owner's side before the mode's, and Update
 * runs the parts' steps in a fixed order on the owner's copy alone. The parts reach one another
 * through this object and share held, which JoystickSett fills and auto-aim adds to. IsHuntersMode
 * chooses between two set-ups and two lists of steps, so a new step must be added to the list of
 * each mode that needs it.
 */
#include "player/PlayerSettingScriptNow.h"

#include "combat/effects/FxMandid.h"
#include "common/Profile.h"
#include "frontend/ads/AdsVexolInPlayer.h"
#include "match/StateControlScript.h"
#include "match/scenery/ChangeSun.h"
#include "platform/device/Device.h"
#include "platform/physics/Physics.h"
#include "player/AnPlayer.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/JoystickSett.h"
#include "player/LocalPlayer.h"
#include "player/camera/CubeForCamera.h"
#include "player/presentation/SoundFiresLinker.h"
#include "player/presentation/WeaponLinker.h"

namespace zd {

// Every4Sec sends this again for a while, which helps a client that dropped an earlier call
// because the character was not registered there yet.
void PlayerSettingScriptNow::SendOutfit() {
  SendLook(calls::ChangeClothees, profile::MatchOutfit(GetClient().prefs), ClothesMode::kOutfit);
}

// Both halves are needed: a button still marked as pressed would be copied back into held at the
// next JoystickSett update, and held itself still serves the steps of this frame.
void PlayerSettingScriptNow::ReleaseControls() {
  Self().Get<JoystickSett>().Release();
  held = {};
}

void PlayerSettingScriptNow::StopStride() {
  stance.StopSprint();
  animator->SetFloat("Speed_f", 0);
  animator->SetFloat("leftright", 0);
}

// The length counts from the shifted origin: with start 7 and length 50 the ray covers 7 to 57
// units ahead of the camera. The avatar's own body is ignored.
std::optional<RayHit> PlayerSettingScriptNow::LineOfSight(float length, float start) const {
  const Vec3 forward = CameraOregnal->Forward();
  return GetClient().Get<Physics>().Raycast(CameraOregnal->Position() + forward * start, forward, length,
                                            {.ignore = &Self()});
}

// When the time is up the banner is emptied, whatever it shows by then.
void PlayerSettingScriptNow::FlashBanner(std::string markup, float seconds, std::string_view clearer) {
  hud.ShowBanner(std::move(markup));
  timers.After(seconds, clearer, [this] { hud.ShowBanner(""); });
}

void PlayerSettingScriptNow::Awake() {
  isMine_ = View().IsMine();
  animator = Self().Get<Animator>();
  AnimPlayer = Self().Get<AnPlayer>();
  Self().KeepAcrossLoads();
  View().Stream(*this, [this](StateStream& stream) { stream.Sync(Health); });
  // The listeners are bound before the owner check, because copies of other players' avatars have
  // to take these calls too.
  damage.Listen();
  if (!IsHuntersMode) revive.Listen();  // That mode has no knock-downs, and no dial for a revive.
  throwing.Listen();
  building.Listen();
  if (!isMine_) return;
  GetClient().Get<LocalPlayer>().LocalPlayerInstance = this;
  // Only the owner gets an interface; on other copies the joystick handle stays unset and
  // JoystickSett turns itself off.
  GetScene().Instantiate(Interface, Self());
}

void PlayerSettingScriptNow::Start() {
  TakeName();
  // The scene must already hold the registry, as it is used right away.
  CenterAllPlayer = GetScene().FindFirst<CenterPlayersInMatchScript>();
  CenterAllPlayer->AddNewPlayer(Self());
  fxManeger = FxMandid::OfScene(GetScene());
  if (isMine_) SetUpOwner();
  IsHuntersMode ? SetUpHunters() : SetUpBattleRoyale();
}

void PlayerSettingScriptNow::Update() { IsHuntersMode ? StepHunters() : StepBattleRoyale(); }

void PlayerSettingScriptNow::OnTriggerEnter(Object& trigger) {
  // Contacts are followed on the owner's copy alone.
  if (isMine_) contacts.Enter(trigger);
}

void PlayerSettingScriptNow::OnTriggerExit(Object& trigger) {
  if (isMine_) contacts.Leave(trigger);
}

void PlayerSettingScriptNow::TakeName() {
  NameObject = View().OwnerName();
  // Only a copy of the avatar's template is renamed; the template's name holds this marker.
  if (Self().Name().find(kTemplateMarker) == std::string::npos) return;
  // Only the hunters' mode makes up a name, such as player4821. It is drawn on this client and
  // goes to the object, while NameObject stays empty.
  const bool nameless = IsHuntersMode && NameObject.empty();
  Self().SetName(nameless ? fmt::format("player{}", GetClient().random.Int(1000, 9998)) : NameObject);
}

void PlayerSettingScriptNow::SetUpOwner() {
  CameraOregnal = GetScene().FindWithTag(tags::kMainCamera);
  Health = GetClient().prefs.Get(keys::HealthFloat, 1);
  hits.damagee = GetClient().prefs.Get(keys::DamageFloat, hits.damagee);
  Iscontrol = true;
  Self().SetLocalRotation(Euler(0, 180, 0));
  Self().Get<WeaponLinker>().Iwantdontlistenmyfootbase = true;
  Self().Get<SoundFiresLinker>().IwantdontlistenmyFires = true;
  SendOutfit();
  settings.SetUp();
  presence.SetUp();
  timers.After(10, "StartLoadVexolbbb", [this] {
    // The adverts are looked up when the timer fires, since the scene may hold none by then.
    if (auto* adverts = AdsVexolInPlayer::Of(GetScene())) adverts->StartGetAdBiniiii();
  });
  if (Object* cover = GetScene().Find("CanvasBackgroundsLoading")) cover->Destroy();
}

void PlayerSettingScriptNow::SetUpBattleRoyale() {
  // This stands before the owner check, so that copies of other players show their axe as well.
  timers.After(2, "CheckPlayerIfHaveAxe", [this] { melee.CheckPlayerIfHaveAxe(); });
  startCount.SetUp();
  if (!isMine_) return;
  SetUpMatch();
  camerawork->TakeCamera();
  hud.JoyStickTool->SetActive(true);
  timers.Every(5, 2, "CheckIfIFailDown", [this] { stance.CheckIfIFailDown(); });
  timers.Every(0.23f, 1, "Every1Sec", [this] {
    knockdown.Every1Sec();
    // The tag is sent again each second, and the outfit from Every4Sec, until StopSendYourClother
    // is set.
    if (!drop.StopSendYourClother) squad.ResendMyTagAgain();
  });
  timers.Every(0.3f, 2, "Every2Sec", [this] { damage.Every2Sec(); });
  // This is the same toggle as the axe button: it takes the axe up if IsModeAxe is still false,
  // and does nothing without Iscontrol.
  timers.After(1, "DoAxe", [this] { melee.Axe(); });
  inventory.SetUp();
}

void PlayerSettingScriptNow::SetUpMatch() {
  SCS = GetScene().FindFirst<StateControlScript>();
  SCS->IsStartCreateFaPlayer = true;
  if (auto* sun = GetScene().FindFirst<ChangeSun>()) sun->GameStart();
  drop.SetUp();
  population.SetUp();
  squad.SetUp();
  // Despite its name, the step repeats every 2.5 seconds.
  timers.Every(0.3f, 2.5f, "Every4Sec", [this] { Every4Sec(); });
  // A match leaves behind what its scenery and effects were made of.
  timers.Every(60, 80, "Every80Sec", [this] { GetClient().Get<Device>().ReclaimMemory(); });
}

void PlayerSettingScriptNow::Every4Sec() {
  // The win is checked before the zone hurts, so damage from this round of the timer counts at the
  // next check.
  results.CheckWin();
  zone.Hurt();
  if (!drop.StopSendYourClother) SendOutfit();
}

void PlayerSettingScriptNow::SetUpHunters() {
  huntersStart.SetUp();
  if (!isMine_) return;
  huntersRounds.SetUp();
  constexpr int kUpdatesASecond = 9;
  Net().SetSendRate(kUpdatesASecond);
  Net().SetStreamRate(kUpdatesASecond);
  hud.SpeeedButton->SetActive(false);
}

void PlayerSettingScriptNow::StepBattleRoyale() {
  if (!isMine_) return;
  // Auto-aim goes ahead of the triggers: it raises held.FireAxis, which StepTriggers reads in the
  // same frame and the next joystick update overwrites.
  gunfire.StepAutoAim();
  throwing.StepRocket();
  throwing.StepGrenade();
  melee.StepFists();
  // On the first find of an empty magazine the steps below are skipped for this frame, the
  // cooldowns included.
  if (!gunfire.StepTriggers()) return;
  melee.StepAxe();
  settings.StepFrameRateProbe();
  stance.StepZipLine();
  damage.StepHurtOverlay();
  revive.Step();
  medicine.Step();
  StepCountdowns();
  building.StepCooldown();
  stance.StepSprint();
  drop.Step();
}

void PlayerSettingScriptNow::StepHunters() {
  if (!isMine_) return;
  gunfire.StepAutoAim();
  melee.StepFists();
  if (!gunfire.StepTriggers()) return;
  damage.StepHurtOverlay();
  StepCountdowns();
  stance.StepSprint();
}

// Cooldowns advance after the triggers and fists have been read, so a weapon that becomes ready
// here can fire in the next frame at the earliest.
void PlayerSettingScriptNow::StepCountdowns() {
  contacts.ArrangeRows();
  gunfire.StepCadence();
  melee.StepReadiness();
  inventory.StepReload();
}

}  // namespace zd
