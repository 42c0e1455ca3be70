#pragma once

#include "platform/scene/Catalog.h"
#include "platform/scene/Object.h"

namespace zd {

class Label;
class LobbyPlayersInLobbyMaster;
class WebReply;

/// The client of the friends service: keeps the lists of friends and of requests on screen, by one chain of polls each.
class FriendsManager final : public Component {
 public:
  /// A scrolling list that is made afresh from each reply.
  struct List {
    void Clear() const;
    /// Places a row under the others, and makes the list long enough for it.
    Object& AddRow(int index) const;

    Template row;
    Handle<Object> content;
    Handle<Object> page, pressedTab;
  };

  void GoooRunFriendManger();
  void GetFriends();
  /// No answer to a request is under way.
  bool CanAcceptorReject() const { return CanGetRequest; }
  // Answer a request. False, and nothing is sent, while another answer is under way.
  bool ButtunAcceptFriend(std::string name) { return AnswerRequest(std::move(name), true); }
  bool ButtunRejectFriend(std::string name) { return AnswerRequest(std::move(name), false); }

  void ButtunShowFriends() { ShowPage(true); }
  void ButtunShowRequests() { ShowPage(false); }
  /// Opens the panel that sends a request to a typed name, back in sight if a send had taken it away.
  void ButtunAddFriendByName();

  bool CanGetFriends = true;  ///< Whoever clears it calls `GetFriends` after setting it again.

  List friends, requests;
  Handle<Label> CountFriendText;
  Handle<Object> ThereOnline, ThereRequest1, ThereRequest2;
  Handle<Object> AddFriendByNameOb;
  Handle<LobbyPlayersInLobbyMaster> party;
  float EveryXGetFriendsList = 6, EveryXGetRequestFriendsList = 6;

 private:
  void GooNoww() { CheckMyId(); }
  void CheckMyId();
  void GetRequests();
  bool AnswerRequest(std::string name, bool accept);
  Routine GetMyId();
  Routine GetMyFriends();
  Routine GetMyRequest();
  Routine SendAnswer(std::string name, bool accept);
  void ShowFriends(const WebReply& reply, const std::vector<std::string>& inParty);
  void ShowRequests(const WebReply& reply);
  void ShowPage(bool ofFriends);

  bool CanGetRequest = true;
};

}  // namespace zd
