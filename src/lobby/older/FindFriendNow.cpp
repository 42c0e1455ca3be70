/*
 * Keeps a friends list in the device's numbered preference slots and looks the names up through
 * the network layer. GetFriendsState rebuilds the list on each refresh: it gathers the names,
 * clears the old rows, starts a lookup and draws whatever answer is already held. ShowAnswer
 * compares each friend's room with the listed rooms to decide whether he can be followed.
 * AddFriend only writes a slot, so a new name shows up after a later refresh.
 */
#include "lobby/older/FindFriendNow.h"

#include "common/Keys.h"
#include "frontend/screens/LoadingManager.h"
#include "lobby/Launcher.h"
#include "platform/net/Network.h"
#include "platform/scene/Client.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace zd {
namespace {

constexpr float kListWidth = 443;

}  // namespace

void ObjFriende::SetFriendSetting(const FriendInfo& found, bool roomIsListed) {
  NameFriendRoom = roomIsListed ? found.room : "";
  // The place is left empty for an offline friend and for one whose room can be joined, where the
  // button shows instead. Online without a room reads "In Lobby"; online in an unlisted room reads
  // "In Match".
  Show(found.name, found.online,
       !found.online || roomIsListed ? ""
       : found.room.empty()          ? "In Lobby"
                                     : "In Match",
       roomIsListed);
}

void ObjFriende::JoinRoomFriend() {
  if (NameFriendRoom.empty()) return;
  Client& client = GetClient();
  // The friend, the mode and the room are left in the preferences before the change of scene.
  client.prefs.Set(keys::IWantJoinFriend, NamePlayerForIfWantDelete);
  client.prefs.Set(keys::ModeGame, "Squad");
  client.prefs.Set(keys::IwantJoinCustumRoom, NameFriendRoom);
  if (auto* overlay = GetScene().FindFirst<LoadingManager>()) overlay->LoadingStartGameForMatch();
  client.LoadScene(Launcher::BattleRoyaleScene(client));
}

void FindFriendNow::GetFriendsState() {
  // The first-run flag falls only in ShowAnswer, so refreshes go on with the chat hidden until
  // there has been an answer. A refresh skipped here makes a later one reset the scroll position.
  if (!IsFirstRunToCheckNumbersFriendsOnline && !ChatUI->IsActive()) {
    firsttimeshowfriend = true;
    return;
  }
  std::vector<std::string> names;
  // Slots may have gaps, since a deletion frees its slot without moving the others; all 50 are
  // looked at.
  for (int slot = 1; slot <= FriendRow::kLocalSlots; ++slot) {
    if (GetClient().prefs.Has(keys::FriendNumber(slot)))
      names.push_back(GetClient().prefs.Get(keys::FriendNumber(slot)));
  }
  for (Object* row : FriendScrool->Children()) row->Destroy();
  ShowNotices(names.empty());
  Loading->SetActive(false);
  Self().Get<Label>().text = FriendsHeading(0, 0);

  auto& content = FriendScrool->Get<AnchoredRect>();
  if (names.empty()) {
    content.size = {kListWidth, 466};
    return ShowAnswer({});
  }
  // Four names give 400 and five 500; from six on 50 is taken off, so six give 550.
  if (names.size() >= 4) content.size = {kListWidth, 100 * names.size() - (names.size() >= 6 ? 50 : 0)};
  if (std::exchange(firsttimeshowfriend, false)) content.position = {0, -343};
  Network& network = GetClient().Get<Network>();
  network.FindFriends(names);
  // Without an answer yet, the list stays empty under "FRIENDS (0/0)" until a later refresh.
  if (network.Friends()) ShowAnswer(*network.Friends());
}

void FindFriendNow::ShowAnswer(const std::vector<FriendInfo>& answer) {
  IsFirstRunToCheckNumbersFriendsOnline = false;
  const std::vector<RoomInfo>& rooms = GetClient().Get<Network>().RoomList();
  for (std::size_t i = 0; i < answer.size(); ++i) {
    Object& row = GetScene().Instantiate(FriendObject, *FriendScrool).SetName(fmt::format("Friend {}", i + 1));
    // Rows are 85 apart: the third, at i = 2, sits at -45 - 170 = -215.
    row.Get<AnchoredRect>().position = {0, -45 - 85.0f * i};
    row.Get<ObjFriende>().SetFriendSetting(answer[i], std::ranges::count(rooms, answer[i].room, &RoomInfo::name) > 0);
  }
  Self().Get<Label>().text = FriendsHeading(std::ranges::count_if(answer, &FriendInfo::online), answer.size());
}

void FindFriendNow::AddFriend() {
  if (FriendName->text.empty()) return;
  Loading->SetActive(true);
  ShowNotices(false);
  const std::string name = std::exchange(FriendName->text, {});
  for (int slot = 1; slot <= FriendRow::kLocalSlots; ++slot) {
    // The first free slot takes the name, and a name already stored is not looked for. With all 50
    // taken, nothing is stored.
    if (!GetClient().prefs.Has(keys::FriendNumber(slot))) return GetClient().prefs.Set(keys::FriendNumber(slot), name);
  }
}

void FindFriendNow::ShowNotices(bool shown) {
  NoFrienndsText->SetActive(shown);
  NoFrienndsText2->SetActive(shown);
}

}  // namespace zd
