/*
 * Runs the lobby's side of the relay connection and the wait for a match. StartInLobby connects to
 * the stored region; joining the relay's lobby hides the connecting panel and starts the ping
 * display. A region switch goes through a disconnection: SwitchRegion notes the region in
 * wantedRegion_ and DisconnectedInLobby connects to it, whereas a disconnection with nothing noted
 * shows the error panel. StartMatching starts the counter that Update advances, and then has the
 * match's scene loaded; StopMatching resets the display.
 */
#include "common/Profile.h"
#include "common/Scenes.h"
#include "common/WebRequest.h"
#include "frontend/screens/LoadingManager.h"
#include "frontend/screens/Translate_Script.h"
#include "lobby/Launcher.h"
#include "lobby/LobbyPlayer.h"
#include "lobby/LobbyViews.h"
#include "platform/render/Light.h"
#include "platform/ui/Label.h"
#include "world/Showing.h"

namespace zd {
namespace {

// The stored name, the relay's code and the label can differ: "usa" is kept in the prefs, connects
// as "us" and is shown as "USA".
struct Region {
  std::string_view stored, code, label;
};
constexpr std::array kRegions{Region{"eu", "eu", "EU"}, Region{"usa", "us", "USA"}, Region{"asia", "asia", "ASIA"}};

constexpr float kPingPeriod = 5;
constexpr int kFairPing = 340, kPoorPing = 700;
constexpr float kStartFontSize = 70, kMatchingFontSize = 55;
constexpr float kOverlayDelay = 0.5f;
constexpr float kCounterWrap = 59.8f;

}  // namespace

void Launcher::StartInLobby() {
  Prefs& prefs = GetClient().prefs;
  Net().autoJoinLobby = true;
  if (!prefs.Has(keys::NameServer)) prefs.Set(keys::NameServer, "eu");
  ConnectTo(prefs.Get(keys::NameServer));
  Net().SetSendRate(prefs.Get(keys::SendRateNumber));
  Net().SetStreamRate(prefs.Get(keys::SendRateOnSerializeNumber));

  SetActive(ToolRooms, false);
  SetActive(controlPanel, true);
  // LM and CH are still empty at this point, so this resets the button and the counter but leaves
  // the overlay and the figure alone.
  StopMatching();
  LM = GetScene().FindFirst<LoadingManager>();
  CH = GetScene().FindFirst<LobbyPlayer>();
  // Looks one second after the start, and once more at three seconds if the first look did not
  // hide the panel.
  timers.After(1, "CheckIfIConnected", [this] {
    CheckIfIConnected();
    timers.After(2, "RepaetCheckIfIConnected", [this] {
      if (!ICheckedCon) CheckIfIConnected();
    });
  });
}

// A stored value outside the table makes no connection and leaves the label as it was.
void Launcher::ConnectTo(const std::string& stored) {
  const auto region = std::ranges::find(kRegions, stored, &Region::stored);
  if (region == kRegions.end()) return;
  Net().Connect(std::string(region->code), _gameVersion);
  NameServer->text = region->label;
}

void Launcher::CheckIfIConnected() {
  if (!Net().IsConnected() || !Connectionobject) return;
  ICheckedCon = true;
  Connectionobject->SetActive(false);
}

void Launcher::JoinedLobbyInLobby() {
  SetActive(Connectionobject, false);
  if (startFriends) startFriends();
  timers.Every(0, kPingPeriod, "ShowPing", [this] { ShowPing(); });
}

void Launcher::ShowPing() {
  const int ping = Net().PingMs();
  PingServer->text = fmt::format("{}ms", ping);
  // 339 ms is green, 340 to 699 yellow and 700 or more red; without a positive ping the colour
  // stays as it was.
  if (ping > 0) PingServer->color = Rgb(ping < kFairPing ? 0x7FFF79 : ping < kPoorPing ? 0xFFFF64 : 0xFF3232);
}

void Launcher::PressShowServers() { ServersOb->SetActive(!ServersOb->IsActiveSelf()); }

void Launcher::SwitchRegion(const std::string& region) {
  ServersOb->SetActive(false);
  if (region == GetClient().prefs.Get(keys::NameServer)) return;
  SetActive(Connectionobject, true);
  // Must precede Disconnect, or DisconnectedInLobby would take the disconnection for a lost
  // connection and show its panel.
  wantedRegion_ = region;
  // With no connection to end, no disconnection would come: the switch connects at once, in place of the panel's
  // RETRY.
  if (Net().State() == NetworkState::Disconnected) {
    SetActive(disconnectionPanel, false);
    return DisconnectedInLobby(DisconnectCause::Requested);
  }
  Net().Disconnect();
}

void Launcher::DisconnectedInLobby(DisconnectCause cause) {
  if (!wantedRegion_.empty()) {
    timers.Cancel("ShowPing");
    PingServer->text = "--";
    ConnectTo(wantedRegion_);
    // The exchange empties wantedRegion_ while saving it, so that the next disconnection counts as
    // a loss again. ConnectTo needs the value and therefore comes first.
    GetClient().prefs.Set(keys::NameServer, std::exchange(wantedRegion_, {}));
    return;
  }
  GetClient().log.Warning("Disconnected from the relay: {}", NameOf(cause));
  StopMatching();
  SetActive(disconnectionPanel, true);
}

void Launcher::ReloadScaneNooow() {
  SetActive(disconnectionPanel, false);
  GetClient().LoadScene(scenes::kLobby);
}

void Launcher::Connect() { SetActive(ChosseModeOb, true); }

void Launcher::ExitChooseMode() { SetActive(ChosseModeOb, false); }

void Launcher::StartMatching(Mode mode) {
  ExitChooseMode();
  const PartyRole role = partyRole();
  if (place_ != Place::Lobby || role == PartyRole::Member) return;
  textconnecting->fontSize = kMatchingFontSize;
  IsStartCountmatching = startshowloading = true;

  Client& client = GetClient();
  const bool hunters = mode.map == kVorezodUred.map;
  const int scene = hunters ? scenes::kHunters : BattleRoyaleScene(client);
  if (role == PartyRole::Alone) {
    return timers.After(1, hunters ? "GoHuntersMode" : "GoBattleRoyale", [&client, scene] { client.LoadScene(scene); });
  }
  const int digit = client.random.Int(1, 9);
  // For "Ann", digit 7 and number 42 the name is "Ann742 - Battle Royale". The key must be stored
  // before the scene changes, because CheckState creates the party's room from it there.
  client.prefs.Set(keys::IwantCreateCustumRoom, fmt::format("{}{}{} - {}", client.prefs.Get(keys::PlayerName), digit,
                                                            client.random.Int(1, 99), mode.title));
  if (LM) LM->LoadingStartGameForMatch();
  StartRoutine(LeadPartyTo(scene));
}

Routine Launcher::LeadPartyTo(int scene) {
  Client& client = GetClient();
  const WebReply reply =
      co_await WebRequest(client, web::kConnection).With("me", profile::AccountName(client.prefs)).Send();
  // A failed request leaves the leader in the lobby.
  if (!reply.Failed()) client.LoadScene(scene);
}

void Launcher::Update() {
  if (!IsStartCountmatching) return;
  time += DeltaTime();
  // The time is tested first, so the flag is cleared only once the delay has passed, and the
  // overlay comes up from here once per matching.
  if (time > kOverlayDelay && std::exchange(startshowloading, false)) {
    if (LM) LM->LoadingStartGameForMatch();
    if (CH) CH->Stopgameanimation();
  }
  // Rounds to the nearest second: 7.6 reads 00:08.
  textconnecting->text = fmt::format("Matching..\n00:{:02}", std::lrint(time));
  if (time >= kCounterWrap) time = 0;
}

void Launcher::StopMatching() {
  IsStartCountmatching = false;
  SetActive(progressLabel, false);
  time = 0;
  textconnecting->fontSize = kStartFontSize;
  textconnecting->text = "START";
  if (auto* translation = textconnecting->Self().Find<Translate_Script>()) translation->AgainTranslate();
  if (LM) LM->ExitLoadingStartGame();
  if (CH) CH->Stopgameanimation();
}

void Launcher::JoinedRoomInLobby() {
  StopMatching();
  SetAllActive({{controlPanel, Nameandelvelui, Top5}}, false);
  for (const Handle<Object>& object : {ChrusLobbyHome, ToolRooms, lobbyWhere, MusicPlay}) {
    if (object) object->Destroy();
  }
}

void Launcher::ShowRooms() {
  SetActive(PlayerHOME, false);
  ShowHome(false);
}

void Launcher::ExitRooms() {
  SetActive(PlayerHOME, true);
  timers.After(0.05f, "ReturnCam", [this] { ShowHome(true); });
}

void Launcher::ShowHome(bool shown) {
  SetAllActive({{CanvesHome, Nameandelvelui, cionsui}}, shown);
  SetActive(ToolRooms, !shown);
  cameralobby->SetPosition(shown ? lobbyViews::kHome : lobbyViews::kRooms);
}

void Launcher::ShowSelectMission() { SetActive(SelectMission, true); }

void Launcher::disapper_SelectMission() { SetActive(SelectMission, false); }

void Launcher::ExitAdsTable() { SetActive(tableAds, false); }

void Launcher::LightChenge() { DirectLight22->Get<Light>().intensity = 1.3f; }

}  // namespace zd
