#include "lobby/party/LobbyPlayersInLobbyMaster.h"

#include "common/Profile.h"
#include "common/Scenes.h"
#include "frontend/screens/LoadingManager.h"
#include "lobby/Launcher.h"
#include "lobby/LobbyPlayer.h"
#include "lobby/friends/TableScript.h"
#include "lobby/party/LobbySystemManager.h"
#include "platform/net/Network.h"
#include "platform/scene/Client.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Label.h"

namespace zd {

void ClickOnPlayerLobby::ClickonMe() {
  TableScript::Open(GetScene(), Table).WhatisTybeLobby(NamePLAYER, IsMaster, IsMe);
}

void LobbyPlayersInLobbyMaster::NamePlate::Show(std::string_view name, bool isOnline) const {
  panel->SetActive(true);
  text->text = DisplayText(name);
  online->SetActive(isOnline);
  offline->SetActive(!isOnline);
}

void LobbyPlayersInLobbyMaster::Fill(Slot& slot, const PartyRecord& record) {
  if (record.IsEmpty()) return Empty(slot);
  slot.character->Self().SetActive(true);
  slot.character->SetPlayerInLobbyWithThisSetting(record.name, record.outfit);
  slot.plate.Show(record.name, record.online);
  slot.touch->Self().SetActive(true);
  slot.touch->NamePLAYER = record.name;
  slot.touch->IsMaster = IsMaster;
  slot.touch->IsMe = record.name == profile::AccountName(GetClient().prefs);
  if (!record.online || record.where == web::kInLobby) slot.inMatch->SetActive(false);
  if (record.online && record.where == web::kPlaying) slot.inMatch->SetActive(true);
}

void LobbyPlayersInLobbyMaster::Empty(Slot& slot) {
  slot.character->Self().SetActive(false);
  slot.plate.panel->SetActive(false);
  slot.touch->Self().SetActive(false);
  slot.inMatch->SetActive(false);
}

void LobbyPlayersInLobbyMaster::SetPlayersInMyLobbyMaster(std::size_t number, const PartyRecord& record) {
  IsMaster = true;
  Self().Get<LobbySystemManager>().ShowRealPlayerLobbyyy();
  // The home character stands in for the first slot.
  slots[0].character->Self().SetActive(false);
  slots[0].touch->Self().SetActive(false);
  ConnectionButton->SetActive(false);
  if (number >= 2 && number <= slots.size()) Fill(slots[number - 1], record);
}

void LobbyPlayersInLobbyMaster::IamMasterandthereplayers() {
  if (IsMasterLonly) GetClient().log.Warning("IamMasterandthereplayers");
  ShowAsMaster(false);
}

void LobbyPlayersInLobbyMaster::ShowAsMaster(bool alone) {
  IsMasterLonly = alone;
  Prefs& prefs = GetClient().prefs;
  alone ? prefs.Delete(keys::SquadLobby) : prefs.Set(keys::SquadLobby, 1);
  (alone ? lonePlate : slots[0].plate).Show(profile::AccountName(prefs), true);
  (alone ? slots[0].plate : lonePlate).panel->SetActive(false);
  slots[0].inMatch->SetActive(false);
  ShowStartButtons(true, alone);
  ReadyButtin->SetActive(false);
  ConnectionButton->SetActive(false);
}

void LobbyPlayersInLobbyMaster::ShowStartButtons(bool start, bool modes) {
  RealStartButtin->SetActive(start);
  for (const auto& button : {SoloButtin, SquadButtin, RoomsButtin}) button->SetActive(modes);
}

void LobbyPlayersInLobbyMaster::SetPlayersInLobbyFriend(std::size_t number, const PartyRecord& record) {
  IsMaster = false;
  GetClient().prefs.Set(keys::SquadLobby, 1);
  Self().Get<LobbySystemManager>().HideRealPlayerLobbyyy();
  lonePlate.panel->SetActive(false);
  ShowStartButtons(false, false);
  if (number >= 1 && number <= slots.size()) Fill(slots[number - 1], record);
  if (number == 1) WatchMaster(record.online && !record.IsEmpty() ? record.where : std::string(web::kInLobby));
}

void LobbyPlayersInLobbyMaster::WatchMaster(const std::string& where) {
  const bool settled = where == web::kInLobby || where == web::kPlaying;
  ReadyButtin->SetActive(settled);
  ConnectionButton->SetActive(!settled);
  if (where == web::kConnecting) slots[0].inMatch->SetActive(false);
  if (settled || where == web::kConnecting) return;
  if (auto* overlay = GetScene().FindFirst<LoadingManager>()) overlay->LoadingStartGameForMatch();
  GetClient().prefs.Set(keys::IwantJoinCustumRoom, where);
  timers.After(0.5f, "GoRoomWithMaster", [this, where] { GoRoomWithMaster(where); });
}

void LobbyPlayersInLobbyMaster::GoRoomWithMaster(const std::string& room) {
  if (!GetClient().Get<Network>().IsConnected()) return;
  if (room.find(Launcher::kBattleRoyale.title) != room.npos) {
    GetClient().LoadScene(Launcher::BattleRoyaleScene(GetClient()));
  } else if (room.find(Launcher::kVorezodUred.title) != room.npos) {
    GetClient().LoadScene(scenes::kHunters);
  }
}

std::vector<std::string> LobbyPlayersInLobbyMaster::ShownNames() const {
  std::vector<std::string> names;
  for (const Slot& slot : slots) {
    if (slot.character->Self().IsActiveSelf()) names.push_back(slot.character->NamePlayerInLobby);
  }
  return names;
}

}  // namespace zd
