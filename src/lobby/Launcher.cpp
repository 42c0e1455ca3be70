/*
 * Takes a match scene from its start to a room, and reacts to the relay's callbacks in the other
 * scenes. Start sorts the scene by its name into place_, and in a match scene a timer runs
 * CheckState. If the relay's lobby is not joined by then, CheckState reconnects, and OnJoinedLobby
 * calls it again. It then asks for a party's room or a public one, and search_ records which, so
 * that the failure and disconnection callbacks know how to go on.
 */
#include "lobby/Launcher.h"

#include "common/Profile.h"
#include "common/Scenes.h"
#include "platform/device/Device.h"
#include "platform/render/Environment.h"
#include "world/Showing.h"

namespace zd {
namespace {

constexpr float kRoomCheckDelay = 1;
constexpr float kDeletionStep = 0.5f;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

int Launcher::BattleRoyaleScene(Client& client) {
  const Device& device = client.Get<Device>();
  const bool modern = std::ranges::any_of(std::array{"OpenGLES3", "Direct3D12", "Direct3D11"},
                                          [&](const char* type) { return Contains(device.graphicsType, type); });
  return modern && !Contains(device.graphicsVersion, "OpenGL 3.0") ? scenes::kIslandLush : scenes::kIslandPlain;
}

// "BackToHuntersMode" also contains "HuntersMode", so the exact comparison must stay ahead of the
// last, looser one; otherwise the scene between matches would start looking for a room.
void Launcher::Start() {
  // Avatars are addressed by this name, the blank included.
  Net().SetNickname(profile::Name(GetClient().prefs) + " ");
  const std::string& scene = GetScene().Name();
  if (scene == "Lobby") {
    place_ = Place::Lobby;
    ForgetHandOver();
    StartInLobby();
  } else if (Contains(scene, "Room for 2")) {
    place_ = Place::Match;
    timers.After(kRoomCheckDelay, "BattleRoyaleCheckState", [this] { CheckState(); });
  } else if (scene == "BackToHuntersMode") {
    place_ = Place::BetweenMatches;
    ForgetHandOver();
    Reconnect();
  } else if (Contains(scene, "HuntersMode")) {
    place_ = Place::Match;
    mode_ = kVorezodUred;
    timers.After(kRoomCheckDelay, "HuntersModeCheckState", [this] { CheckState(); });
  }
}

// The keys outlive a scene, so one left from an earlier match would send the next search into that
// old room.
void Launcher::ForgetHandOver() {
  GetClient().prefs.Delete(keys::IwantJoinCustumRoom);
  GetClient().prefs.Delete(keys::IwantCreateCustumRoom);
}

void Launcher::Reconnect() {
  Net().autoJoinLobby = true;
  Net().Connect(_gameVersion);
}

void Launcher::CheckState() {
  if (Net().State() != NetworkState::JoinedLobby) {
    // Battle Royale without a connection gives up here, while Vorezod Ured connects anew.
    if (mode_.map == kBattleRoyale.map && !Net().IsConnected()) return GetClient().LoadScene(scenes::kLobby);
    search_ = Search::AwaitingList;
    return Reconnect();
  }
  const Prefs& prefs = GetClient().prefs;
  // Set before the request goes out, since OnJoinRoomFailed reads it to choose between a new
  // public room and the lobby.
  search_ = Search::PartyRoom;
  if (prefs.Has(keys::IwantJoinCustumRoom)) {
    Net().JoinOrCreateRoom(prefs.Get(keys::IwantJoinCustumRoom), Options());
  } else if (prefs.Has(keys::IwantCreateCustumRoom)) {
    Net().CreateRoom(prefs.Get(keys::IwantCreateCustumRoom), Options());
  } else {
    search_ = Search::PublicRoom;
    const auto& rooms = Net().RoomList();
    // A party's room carries the mode's title too, as in "Ann742 - Battle Royale", so a public
    // search can find it.
    const auto listed =
        std::ranges::find_if(rooms, [&](const RoomInfo& room) { return Contains(room.name, mode_.title); });
    if (listed == rooms.end()) return CreatePublicRoom();
    Net().JoinOrCreateRoom(listed->name, Options());
  }
}

// With the blank that Start adds to the nickname, "Ann" and 42 give "Ann 42- Battle Royale". The
// title must stay in the name, as CheckState finds rooms by it.
void Launcher::CreatePublicRoom() {
  search_ = Search::PublicRoom;
  Net().CreateRoom(fmt::format("{}{}- {}", Net().Nickname(), GetClient().random.Int(1, 99), mode_.title), Options());
}

void Launcher::OnJoinedLobby() {
  if (place_ == Place::Lobby) {
    JoinedLobbyInLobby();
  } else if (place_ == Place::BetweenMatches) {
    // The players come back at different moments, so that the later ones find the first one's room.
    timers.After(GetClient().random.Int(1, 4), "GoHunter", [this] { GetClient().LoadScene(scenes::kHunters); });
  } else if (search_ == Search::AwaitingList) {
    CheckState();
  }
}

void Launcher::OnDisconnected(DisconnectCause cause) {
  if (place_ == Place::Lobby) return DisconnectedInLobby(cause);
  // Before the room check that check sees to it, and in a room the match's manager does.
  const bool stranded = search_ != Search::NotBegun && search_ != Search::Joined;
  if (stranded || place_ == Place::BetweenMatches) GetClient().LoadScene(scenes::kLobby);
}

void Launcher::OnJoinedRoom() {
  search_ = Search::Joined;
  GetClient().Get<Environment>().flatAmbient = true;
  if (place_ == Place::Lobby) JoinedRoomInLobby();
  if (place_ == Place::Match) SetActive(gamemanag, true);
  // Three live objects go after 0.5, 1 and 1.5 seconds; an empty handle takes up no step.
  float delay = 0;
  for (const Handle<Object>& object : MustDeleteWhenJoinRoom) {
    if (object) object->Destroy(delay += kDeletionStep);
  }
}

void Launcher::OnJoinRoomFailed(JoinError) {
  if (search_ == Search::PublicRoom) CreatePublicRoom();
  if (search_ == Search::PartyRoom) GetClient().LoadScene(scenes::kLobby);
}

void Launcher::OnRandomJoinFailed() {
  if (place_ == Place::Match) CreatePublicRoom();
}

}  // namespace zd
