/*
 * Runs the popup of actions on one player, from the choice of buttons to the web call. Offer shows
 * the buttons that apply and hides the party's labels; Choose raises the cover, waits for the
 * device's id where the action needs it, and arms a timer that leads to Fire. ExitNow brings the
 * labels back and destroys the popup, so every way of closing it has to go through there.
 */
#include "lobby/friends/TableScript.h"

#include "common/Keys.h"
#include "common/WebRequest.h"
#include "lobby/OutOfSight.h"
#include "lobby/friends/AddFriendByName.h"
#include "lobby/party/ConvertRequsetJoinLobby.h"
#include "platform/scene/Client.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Label.h"

namespace zd {

TableScript& TableScript::Open(Scene& scene, const Template& popup) {
  return scene.Instantiate(popup, *scene.FindWithTag("WhereNotich")).Get<TableScript>();
}

void TableScript::WhatisTybeLobby(std::string name, bool viewerIsMaster, bool isViewer) {
  // The master's view is settled first, so isViewer counts only for other members: on himself a
  // member gets the exit, on anyone else the friend request.
  if (viewerIsMaster) return Offer(std::move(name), {AddFriend, KickPlayer});
  Offer(std::move(name), {isViewer ? ExitFormLobby : AddFriend});
}

void TableScript::Offer(std::string name, std::initializer_list<Action> actions) {
  Name->text = DisplayText(name);
  namestring = std::move(name);
  // An action's value is its index in buttons, so that array must follow the order of the enum.
  for (int action = 0; action < kActionCount; ++action)
    buttons[action]->SetActive(std::ranges::count(actions, action) > 0);
  GetScene().FindFirst<ConvertRequsetJoinLobby>()->HideeUI();
}

void TableScript::Choose(Action action) {
  Cover->SetActive(true);
  StartRoutine(AwaitIdThenArm(action));
}

Routine TableScript::AwaitIdThenArm(Action action) {
  // These are sent under the device's id on the friends service.
  if (action == AddFriend || action == UnFriend || action == BlockFriendd) {
    co_await FriendIdKnown(GetClient());
    // The reason takes the place of the player's name on the label. The popup stays open with its
    // cover lifted, so another try is possible.
    if (!FriendIdOrSayWhy(GetClient(), *Name)) {
      Cover->SetActive(false);
      co_return;
    }
  }
  // Indexed by action, so the names must stay in the enum's order.
  static constexpr std::array<const char*, kActionCount> kTimers{"AddFriendq", "JoinLobbyq",    "KickPlayerq",
                                                                 "UnFriendq",  "BlockFrienddq", "ExitFormLobbyq"};
  timers.After(1, kTimers[action], [this, action] { Fire(action); });
}

void TableScript::Fire(Action action) {
  // Only moved away, not destroyed: CarryOut still needs this object until the reply is in.
  MoveOutOfSight(Self());
  if (action != JoinLobby) return StartRoutine(CarryOut(action));
  // The name is handed over and the request runs on in ConvertRequsetJoinLobby, so the popup can
  // close at once.
  GetScene().FindFirst<ConvertRequsetJoinLobby>()->AreyouWantRequsetJoin(namestring);
  ExitNow();
}

Routine TableScript::CarryOut(Action action) {
  co_await Send(action);
  ExitNow();
}

WebCall TableScript::Send(Action action) const {
  Client& client = GetClient();
  const std::string me = client.prefs.Get(keys::PlayerName);
  if (action == AddFriend) return SendFriendRequest(client, namestring);
  if (action == KickPlayer)
    return WebRequest(client, web::kKickPlayerFromMyLobby).With("master", me).With("id", namestring).Send();
  if (action == ExitFormLobby) return WebRequest(client, web::kExitFromLobby).With("me", me).Send();
  // Only UnFriend and BlockFriendd may get this far. JoinLobby is dealt with in Fire; here it
  // would be sent as a block.
  return WebRequest(client, action == UnFriend ? web::kUnfriend : web::kBlockFriend)
      .With("to", client.prefs.Get(keys::Myid))
      .With("from", namestring)
      .Send();
}

void TableScript::ExitNow() {
  GetScene().FindFirst<ConvertRequsetJoinLobby>()->ReturnnUI();
  Self().Destroy();
}

}  // namespace zd
