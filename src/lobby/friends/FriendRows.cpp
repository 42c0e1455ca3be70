/*
 * Fills the rows of the friend and request lists and passes their buttons on to whoever does the
 * work. Each row keeps the raw name beside the label's display form, because lookups and requests
 * need the raw one. Joining goes to ConvertRequsetJoinLobby, further options to a TableScript
 * popup, and answers through the relay on the row's parent to FriendsManager.
 */
#include "lobby/friends/FriendRows.h"

#include "common/Keys.h"
#include "lobby/friends/FriendsManager.h"
#include "lobby/friends/TableScript.h"
#include "lobby/party/ConvertRequsetJoinLobby.h"
#include "platform/scene/Client.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zd {

std::string FriendsHeading(int online, int all) { return fmt::format("FRIENDS ({}/{})", online, all); }

void FriendRow::Show(std::string name, bool online, std::string place, bool joinable) {
  // The label is filled before the name is moved away in the next step.
  TextNamePlayer->text = DisplayText(name);
  NamePlayerForIfWantDelete = std::move(name);
  IamOnline = online;
  IconStatePlayer->color = online ? Rgb(0x00ff17) : Rgb(0xff0000);
  StatePlayer->text = online ? "Online" : "Offline";
  WhereisPlayerText->text = std::move(place);
  ButtonJoin->SetActive(joinable);
}

void FriendRow::DeleteFriend() {
  CancelDeleteFriend();
  Prefs& prefs = GetClient().prefs;
  // The scan goes on after a match, so a name held in two slots is struck from both.
  for (int slot = 1; slot <= kLocalSlots; ++slot) {
    const auto key = keys::FriendNumber(slot);
    if (!prefs.Has(key) || prefs.Get(key) != NamePlayerForIfWantDelete) continue;
    prefs.Delete(keys::FriendNumber(slot));
    Self().Destroy();
  }
}

void NewObjFriende::SetFriendSetting(std::string name, bool online, std::string_view where, bool inMyParty) {
  if (inMyParty)
    return Show(std::move(name), online, online ? "In Lobby - Joined With You" : "- Joined With You", false);
  if (!online) return Show(std::move(name), false, "", false);
  const bool inMatch = where == "inmatch";
  // An online friend "inmatch" reads "In Match" and cannot be joined; "lobby" reads "In Lobby"
  // with the join button. Any other word leaves the place empty but still offers the button.
  Show(std::move(name), true, inMatch ? "In Match" : where == "lobby" ? "In Lobby" : "", !inMatch);
}

void NewObjFriende::RequestJoinLobby() {
  if (GetScene().FindFirst<ConvertRequsetJoinLobby>()->AreyouWantRequsetJoin(NamePlayerForIfWantDelete))
    cover->SetActive(true);
}

void NewObjFriende::MoreOption() { TableScript::Open(GetScene(), Tablee).FriendMoreOption(NamePlayerForIfWantDelete); }

void NewObjRequestFriende::SetFriendSetting(std::string name) {
  TextNamePlayer->text = DisplayText(name);
  RealNamePlayer = std::move(name);
}

void NewObjRequestFriende::Answer(bool accept) {
  auto& relay = Self().Parent()->Get<AcceptorRejectRequest>();
  // Checked before Loading is shown, so a row does not look busy when its answer would be refused.
  if (!relay.CanAcceptorReject()) return;
  Loading->SetActive(true);
  accept ? relay.Accept(RealNamePlayer) : relay.Reject(RealNamePlayer);
}

bool AcceptorRejectRequest::CanAcceptorReject() const { return FriendsManager->CanAcceptorReject(); }

void AcceptorRejectRequest::Accept(std::string name) { FriendsManager->ButtunAcceptFriend(std::move(name)); }

void AcceptorRejectRequest::Reject(std::string name) { FriendsManager->ButtunRejectFriend(std::move(name)); }

void SortFriendsByState::IamOnline(Object& item) {
  const auto& rows = Self().Children();
  const auto offline = std::ranges::find_if(rows, [](const Object* row) { return !row->Get<FriendRow>().IamOnline; });
  // Only the positions on screen are swapped. "First" means first among the children, whose order
  // stays as it was; with no offline row nothing moves.
  if (offline != rows.end()) std::swap(item.Get<AnchoredRect>().position, (*offline)->Get<AnchoredRect>().position);
}

}  // namespace zd
