#pragma once

#include "platform/scene/Catalog.h"
#include "platform/scene/Object.h"

/// The rows of the lists of friends and of requests.
namespace zd {

class FriendsManager;
class Image;
class Label;

/// "FRIENDS (1/3)".
std::string FriendsHeading(int online, int all);

/// What the rows of the friends service and of the older list on the device have in common.
class FriendRow : public Component {
 public:
  void ShowDeleteFriendTable() { DeletePanal->SetActive(true); }
  void CancelDeleteFriend() { DeletePanal->SetActive(false); }
  /// Strikes the name from the list on the device, and the row with it if it stood there.
  void DeleteFriend();

  static constexpr int kLocalSlots = 50;

  Handle<Label> TextNamePlayer, StatePlayer, WhereisPlayerText;
  Handle<Image> IconStatePlayer;
  Handle<Object> ButtonJoin, DeletePanal;
  bool IamOnline = false;

 protected:
  void Show(std::string name, bool online, std::string place, bool joinable);

  std::string NamePlayerForIfWantDelete;  ///< As it is sent, not as it is shown.
};

/// A friend of the friends service.
class NewObjFriende final : public FriendRow {
 public:
  /// `where` is "lobby" or "inmatch".
  void SetFriendSetting(std::string name, bool online, std::string_view where, bool inMyParty);
  void RequestJoinLobby();
  void MoreOption();

  Template Tablee;
  Handle<Object> cover;
};

/// A request for friendship.
class NewObjRequestFriende final : public Component {
 public:
  void SetFriendSetting(std::string name);
  void AcceptRequest() { Answer(true); }
  void RejectRequest() { Answer(false); }

  Handle<Label> TextNamePlayer;
  Handle<Object> Loading;

 private:
  void Answer(bool accept);

  std::string RealNamePlayer;
};

/// On the content of the list of requests: the rows reach the friends service through it.
class AcceptorRejectRequest final : public Component {
 public:
  bool CanAcceptorReject() const;
  void Accept(std::string name);
  void Reject(std::string name);

  Handle<zd::FriendsManager> FriendsManager;
};

/// On the content of a list of friends: lets an online row trade places with the first offline one.
class SortFriendsByState final : public Component {
 public:
  void IamOnline(Object& item);
};

}  // namespace zd
