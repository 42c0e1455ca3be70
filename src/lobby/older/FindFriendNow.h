#pragma once

#include "lobby/friends/FriendRows.h"

namespace zd {

class InputField;
struct FriendInfo;

/// A row of the older list, from which one can follow a friend into his room.
class ObjFriende final : public FriendRow {
 public:
  /// `roomIsListed`: his room is open to others.
  void SetFriendSetting(const FriendInfo& found, bool roomIsListed);
  void JoinRoomFriend();

 private:
  std::string NameFriendRoom;
};

/// An older list of friends, which is kept on the device and asks the relay where each is. The lobby does not carry it.
class FindFriendNow final : public Component {
 public:
  /// Shows the answer to the previous lookup, and starts the next.
  void GetFriendsState();
  void AddFriend();

  Handle<Object> ChatUI;  ///< After the first refresh, the list is refreshed only while this is shown.
  Handle<Object> NoFrienndsText, NoFrienndsText2, Loading;
  Template FriendObject;
  Handle<Object> FriendScrool;
  Handle<InputField> FriendName;

 private:
  void ShowNotices(bool shown);
  void ShowAnswer(const std::vector<FriendInfo>& answer);

  bool firsttimeshowfriend = true;
  bool IsFirstRunToCheckNumbersFriendsOnline = true;
};

}  // namespace zd
