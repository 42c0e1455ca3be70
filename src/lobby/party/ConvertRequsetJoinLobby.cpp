#include "lobby/party/ConvertRequsetJoinLobby.h"

#include "common/Profile.h"
#include "common/WebRequest.h"
#include "lobby/friends/FriendsManager.h"
#include "lobby/party/LobbySystemManager.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr int kMostChecks = 7;
constexpr float kSecondsBetweenChecks = 2;

}  // namespace

bool ConvertRequsetJoinLobby::AreyouWantRequsetJoin(std::string name) {
  if (!std::exchange(CanRequestJoin, false)) return false;
  StartRoutine(SendRequestJoin(std::move(name)));
  return true;
}

Routine ConvertRequsetJoinLobby::SendRequestJoin(std::string name) {
  FriendManagerob->CanGetFriends = false;
  const WebReply reply = co_await WebRequest(GetClient(), web::kRequestJoinLobby)
                             .With("id", name)
                             .With("me", GetClient().prefs.Get(keys::Myid))
                             .Send();
  if (!reply.Failed() && !reply.Says(web::kError) && !reply.Says(web::kFull)) co_await CheckMyRequestNoow();
  CanRequestJoin = FriendManagerob->CanGetFriends = true;
  FriendManagerob->GetFriends();
}

Routine ConvertRequsetJoinLobby::CheckMyRequestNoow() {
  const Prefs& prefs = GetClient().prefs;
  for (int check = 1; check <= kMostChecks; ++check) {
    if (check > 1) co_await Seconds(kSecondsBetweenChecks);
    const WebReply reply = co_await WebRequest(GetClient(), web::kCheckMyRequsetJoin)
                               .With("me", prefs.Get(keys::Myid))
                               .With("mename", profile::AccountName(prefs))
                               .Send();
    if (!reply.Failed() && !reply.Says(web::kError)) co_return LobbySystemOb->ChangeStatetoLobbyFriend(reply.Text());
  }
}

}  // namespace zd
