#include "player/PlayerSettingScriptNow.h"

#include "common/Profile.h"
#include "player/AnPlayer.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/JoystickSett.h"
#include "player/LocalPlayer.h"
#include "player/camera/CubeForCamera.h"

namespace zd {

void PlayerSettingScriptNow::SendOutfit() {
  SendLook(calls::ChangeClothees, profile::MatchOutfit(GetClient().prefs), ClothesMode::kOutfit);
}

void PlayerSettingScriptNow::ReleaseControls() {
  Self().Get<JoystickSett>().Release();
  held = {};
}

void PlayerSettingScriptNow::FlashBanner(std::string markup, float seconds) {
  hud.ShowBanner(std::move(markup));
  timers.After(seconds, "Stopcountdown", [this] { hud.ShowBanner(""); });
}

void PlayerSettingScriptNow::Awake() {
  isMine_ = View().IsMine();
  animator = Self().Get<Animator>();
  AnimPlayer = Self().Get<AnPlayer>();
  Self().KeepAcrossLoads();
  View().Stream(*this, [this](StateStream& stream) { stream.Sync(Health); });
  if (!isMine_) return;
  GetClient().Get<LocalPlayer>().LocalPlayerInstance = this;
  GetScene().Instantiate(Interface, Self());
}

void PlayerSettingScriptNow::Start() {
  TakeName();
  CenterAllPlayer = GetScene().FindFirst<CenterPlayersInMatchScript>();
  CenterAllPlayer->AddNewPlayer(Self());
  if (isMine_) SetUpOwner();
  IsHuntersMode ? SetUpHunters() : SetUpBattleRoyale();
}

void PlayerSettingScriptNow::Update() { IsHuntersMode ? StepHunters() : StepBattleRoyale(); }

void PlayerSettingScriptNow::TakeName() {
  NameObject = View().OwnerName();
  const bool nameless = IsHuntersMode && NameObject.empty();
  Self().SetName(nameless ? fmt::format("player{}", GetClient().random.Int(1000, 9998)) : NameObject);
}

void PlayerSettingScriptNow::SetUpOwner() {
  CameraOregnal = GetScene().FindWithTag(tags::kMainCamera);
  Health = GetClient().prefs.Get(keys::HealthFloat, 1);
  Iscontrol = true;
  Self().SetLocalRotation(Euler(0, 180, 0));
  SendOutfit();
  settings.SetUp();
  if (Object* cover = GetScene().Find("CanvasBackgroundsLoading")) cover->Destroy();
}

void PlayerSettingScriptNow::SetUpBattleRoyale() {
  if (!isMine_) return;
  camerawork->TakeCamera();
  hud.JoyStickTool->SetActive(true);
  hud.ShowBanner("Waiting Players");
  timers.Every(5, 2, "CheckIfIFailDown", [this] { stance.CheckIfIFailDown(); });
}

void PlayerSettingScriptNow::SetUpHunters() {
  if (!isMine_) return;
  constexpr int kUpdatesASecond = 9;
  Net().SetSendRate(kUpdatesASecond);
  Net().SetStreamRate(kUpdatesASecond);
  hud.SpeeedButton->SetActive(false);
}

void PlayerSettingScriptNow::StepBattleRoyale() {
  if (!isMine_) return;
  settings.StepFrameRateProbe();
  stance.StepZipLine();
  stance.StepSprint();
}

void PlayerSettingScriptNow::StepHunters() {
  if (!isMine_) return;
  stance.StepSprint();
}

}  // namespace zd
