#pragma once

#include "platform/scene/Object.h"

namespace zd {

class FriendsManager;
class LobbySystemManager;

/// The asking side of joining a party. It also hides the party's labels behind the player popup.
class ConvertRequsetJoinLobby final : public Component {
 public:
  /// False, and nothing is sent, while an earlier request is pending.
  bool AreyouWantRequsetJoin(std::string name);

  void HideeUI() { UiPlayers->SetActive(false); }
  void ReturnnUI() { UiPlayers->SetActive(true); }

  Handle<FriendsManager> FriendManagerob;
  Handle<LobbySystemManager> LobbySystemOb;
  Handle<Object> UiPlayers;

 private:
  Routine SendRequestJoin();
  Routine CheckMyRequestNoow();
  void ReTryCheckMyRequest() { StartRoutine(CheckMyRequestNoow()); }
  /// Lets the friends list poll again, and the player ask again.
  void EndRequest();

  bool CanRequestJoin = true;
  int NumberTry = 0;  ///< Checks armed after the first, for the pending request.
  std::string nameWanttojoin;
};

}  // namespace zd
