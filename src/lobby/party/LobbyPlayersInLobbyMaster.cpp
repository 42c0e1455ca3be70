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

namespace {

/// The in-match mark of a member's slot follows his WHERE while he is online: hidden in the lobby, shown in play,
/// and left as it was while he is on his way. The master's second slot finds the two words anywhere in the text.
void MarkInMatch(Object& mark, const PartyRecord& record, bool byContainment) {
  const auto is = [&](std::string_view word) {
    return byContainment ? record.where.find(word) != std::string::npos : record.where == word;
  };
  if (!record.online) return;
  if (is(web::kInLobby)) {
    mark.SetActive(false);
  } else if (is(web::kPlaying)) {
    mark.SetActive(true);
  }
}

}  // namespace

void LobbyPlayersInLobbyMaster::NamePlate::Show(std::string_view name, bool isOnline) const {
  panel->SetActive(true);
  text->text = DisplayText(name);
  online->SetActive(isOnline);
  offline->SetActive(!isOnline);
}

void LobbyPlayersInLobbyMaster::NamePlate::Clear() const {
  panel->SetActive(false);
  text->text.clear();
  online->SetActive(false);
  offline->SetActive(false);
}

void LobbyPlayersInLobbyMaster::Fill(Slot& slot, const PartyRecord& record) {
  slot.character->Self().SetActive(true);
  slot.character->SetPlayerInLobbyWithThisSetting(record.name, record.outfit);
  slot.plate.Show(record.name, record.online);
  slot.touch->Self().SetActive(true);
  slot.touch->NamePLAYER = record.name;
  slot.touch->IsMaster = IsMaster;
  slot.touch->IsMe = record.name == profile::AccountName(GetClient().prefs);
  if (!record.online) slot.inMatch->SetActive(false);
}

void LobbyPlayersInLobbyMaster::Empty(Slot& slot) {
  slot.character->Self().SetActive(false);
  slot.plate.panel->SetActive(false);
  slot.touch->Self().SetActive(false);
}

void LobbyPlayersInLobbyMaster::SetPlayersInMyLobbyMaster(std::size_t number, const PartyRecord& record) {
  IsMaster = true;
  Self().Get<LobbySystemManager>().ShowRealPlayerLobbyyy();
  // The home character stands in for the first slot.
  slots[0].character->Self().SetActive(false);
  slots[0].touch->Self().SetActive(false);
  ConnectionButton->SetActive(false);
  if (number < 2 || number > slots.size()) return;
  Slot& slot = slots[number - 1];
  if (record.IsEmpty()) return Empty(slot);
  Fill(slot, record);
  MarkInMatch(*slot.inMatch, record, number == 2);
}

void LobbyPlayersInLobbyMaster::IamMasterLonly() {
  IsMasterLonly = true;
  Prefs& prefs = GetClient().prefs;
  prefs.Delete(keys::SquadLobby);
  lonePlate.Show(profile::AccountName(prefs), true);
  slots[0].plate.Clear();
  for (const Slot& slot : slots) slot.inMatch->SetActive(false);
  ShowStartButtons(true, true);
  ReadyButtin->SetActive(false);
  ConnectionButton->SetActive(false);
}

void LobbyPlayersInLobbyMaster::IamMasterandthereplayers() {
  GetClient().log.Warning("IamMasterandthereplayers");
  IsMasterLonly = false;
  Prefs& prefs = GetClient().prefs;
  prefs.Set(keys::SquadLobby, 1);
  slots[0].plate.Show(profile::AccountName(prefs), true);
  lonePlate.Clear();
  ShowStartButtons(true, false);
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
  lonePlate.Clear();
  ShowStartButtons(false, false);
  if (number < 1 || number > slots.size()) return;
  Slot& slot = slots[number - 1];
  if (number == 1) WatchMaster(record);
  if (record.IsEmpty()) {
    if (number > 1) Empty(slot);
    return;
  }
  Fill(slot, record);
  if (number > 1) MarkInMatch(*slot.inMatch, record, false);
}

// A closed room is never opened again, so the one that last shut this player out is as good as a match under way for
// as long as his master is seen in it. Once he is seen anywhere else, he may come back in a new room of that name;
// and a room of that name that the lobby lists is open, so it is a new one even if he was never seen elsewhere.
bool LobbyPlayersInLobbyMaster::IsShutOutOf(const std::string& room) {
  const Network& network = GetClient().Get<Network>();
  const bool listed = std::ranges::any_of(network.RoomList(), [&](const RoomInfo& open) { return open.name == room; });
  if (room != network.LastClosedRoom() || listed) masterLeftClosedRoom_ = true;
  return !masterLeftClosedRoom_;
}

// READY and "Connecting.." stand in one place, so the master's record alone chooses between them: a later member's
// record does not bring READY back over "Connecting..".
void LobbyPlayersInLobbyMaster::WatchMaster(const PartyRecord& master) {
  const std::string where = IsShutOutOf(master.where) ? std::string(web::kPlaying) : master.where;
  if (master.IsEmpty() || !master.online || where == web::kInLobby || where == web::kPlaying) {
    ReadyButtin->SetActive(true);
    ConnectionButton->SetActive(false);
    if (master.IsEmpty() || !master.online) return;
    slots[0].inMatch->SetActive(where == web::kPlaying);
    return;
  }
  ReadyButtin->SetActive(false);
  ConnectionButton->SetActive(true);
  if (where == web::kConnecting) {
    slots[0].inMatch->SetActive(false);
    return;
  }
  // His WHERE is the name of his room: follow him.
  if (auto* overlay = GetScene().FindFirst<LoadingManager>()) overlay->LoadingStartGameForMatch();
  GetClient().prefs.Set(keys::IwantJoinCustumRoom, where);
  whereMasterPuplic_ = where;
  timers.Cancel("GoRoomWithMaster");
  timers.After(0.5f, "GoRoomWithMaster", [this] { GoRoomWithMaster(); });
}

void LobbyPlayersInLobbyMaster::GoRoomWithMaster() {
  const std::string& room = whereMasterPuplic_;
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
    if (slot.character->Self().IsActive()) names.push_back(slot.character->NamePlayerInLobby);
  }
  return names;
}

}  // namespace zd
