/*
 * Asks to join another player's party, then checks for the outcome until there is a usable reply
 * or the tries run out. CanRequestJoin admits one request at a time, and the friends list starts
 * no new polls meanwhile. Every path must therefore end in EndRequest, or both would stay blocked.
 */
#include "lobby/party/ConvertRequsetJoinLobby.h"

#include "common/Profile.h"
#include "common/WebRequest.h"
#include "lobby/friends/FriendsManager.h"
#include "lobby/party/LobbySystemManager.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr int kMostRetries = 6;  // After the first check: seven in all.
constexpr float kSecondsBetweenChecks = 2;

}  // namespace

bool ConvertRequsetJoinLobby::AreyouWantRequsetJoin(std::string name) {
  if (!std::exchange(CanRequestJoin, false)) return false;
  nameWanttojoin = std::move(name);
  FriendManagerob->CanGetFriends = false;
  StartRoutine(SendRequestJoin());
  return true;
}

Routine ConvertRequsetJoinLobby::SendRequestJoin() {
  const WebReply reply = co_await WebRequest(GetClient(), web::kRequestJoinLobby)
                             .With("id", nameWanttojoin)
                             .With("me", GetClient().prefs.Get(keys::Myid))
                             .Send();
  if (reply.Failed() || reply.Says(web::kError) || reply.Says(web::kFull)) co_return EndRequest();
  co_await CheckMyRequestNoow();
}

Routine ConvertRequsetJoinLobby::CheckMyRequestNoow() {
  const Prefs& prefs = GetClient().prefs;
  const WebReply reply = co_await WebRequest(GetClient(), web::kCheckMyRequsetJoin)
                             .With("me", prefs.Get(keys::Myid))
                             .With("mename", profile::AccountName(prefs))
                             .Send();
  if (reply.Failed() || reply.Says(web::kError)) {
    // A failed call and an error reply are both retried, with the request left pending. NumberTry
    // goes from 0 to 6 at 2 s intervals; the seventh failure falls through and gives up.
    if (NumberTry < kMostRetries) {
      ++NumberTry;
      co_return timers.After(kSecondsBetweenChecks, "ReTryCheckMyRequest", [this] { ReTryCheckMyRequest(); });
    }
  } else {
    LobbySystemOb->ChangeStatetoLobbyFriend(reply.Text());
  }
  // Reset on success and on giving up, so that the next request has its full number of retries.
  NumberTry = 0;
  EndRequest();
}

void ConvertRequsetJoinLobby::EndRequest() {
  // Set before GetFriends, which does nothing while CanGetFriends is false.
  CanRequestJoin = FriendManagerob->CanGetFriends = true;
  FriendManagerob->GetFriends();
}

}  // namespace zd
