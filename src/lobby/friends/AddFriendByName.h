#pragma once

#include "platform/scene/Object.h"

namespace zd {

class InputField;
class WebCall;

WebCall SendFriendRequest(Client& client, std::string_view name);

/// The panel that sends a friend request to a typed name.
class AddFriendByName final : public Component {
 public:
  void AddFriendByN();
  void HideMe() { Self().SetActive(false); }

  Handle<InputField> InputT;
  Handle<Object> Cover, ExitOb;

 private:
  Routine AddFriendcor(std::string name);
  void ShowPending(bool pending);
};

}  // namespace zd
