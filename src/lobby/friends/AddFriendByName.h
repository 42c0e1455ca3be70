#pragma once

#include "platform/scene/Object.h"

namespace zd {

class InputField;
class Label;
class Until;
class WebCall;

/// What a player is told when his device has no id on the friends service yet.
inline constexpr std::string_view kNoFriendId = "Friends cannot be reached yet. Try again soon.";

/// Waits until the friends service has given this device the id that requests about friends are sent under, or for
/// as long as that can sensibly take. The id comes a few seconds after the first connection.
Until FriendIdKnown(Client& client);
bool HasFriendId(const Client& client);
/// After `FriendIdKnown`: true if the id has come, else false with the reason on `label`.
bool FriendIdOrSayWhy(const Client& client, Label& label);
WebCall SendFriendRequest(Client& client, std::string_view name);

/// The panel that sends a friend request to a typed name.
class AddFriendByName final : public Component {
 public:
  void AddFriendByN();
  /// Takes the panel out of sight, where it sends the request.
  void Reque();
  void HideMe() { Self().SetActive(false); }

  Handle<InputField> InputT;
  Handle<Object> Cover, ExitOb;
  Handle<Label> message;  ///< Says why nothing was sent.

 private:
  Routine AwaitIdThenSend();
  Routine AddFriendcor();
  void ShowPending(bool pending);

  std::string Nameee;  ///< As it was typed.
};

}  // namespace zd
