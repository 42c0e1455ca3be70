/*
 * Sends a friend request to a typed name in stages: wait for the device's id, pause 2 s, move the
 * panel out of sight, send, then clear and hide it. While Cover is active a request is being
 * prepared, and further presses are ignored. TableScript uses the same free functions to wait for
 * the id and to send.
 */
#include "lobby/friends/AddFriendByName.h"

#include "common/Keys.h"
#include "common/WebRequest.h"
#include "frontend/screens/Translate_Script.h"
#include "lobby/OutOfSight.h"
#include "platform/scene/Client.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace zd {

Until FriendIdKnown(Client& client) {
  constexpr float kLongestWait = 15;
  // The deadline is fixed at the call: made at clock 40, the wait ends by 55. It ends with or
  // without an id, so callers must check which it was.
  return Until(
      [&client, due = client.clock.time + kLongestWait] { return HasFriendId(client) || client.clock.time >= due; });
}

bool HasFriendId(const Client& client) { return client.prefs.Has(keys::Myid); }

bool FriendIdOrSayWhy(const Client& client, Label& label) {
  if (!HasFriendId(client)) ShowTranslated(label, std::string(kNoFriendId));
  return HasFriendId(client);
}

WebCall SendFriendRequest(Client& client, std::string_view name) {
  return WebRequest(client, web::kSendRequest).With("from", client.prefs.Get(keys::Myid)).With("to", name).Send();
}

void AddFriendByName::AddFriendByN() {
  const std::string& name = InputT->text;
  // Nothing typed, or one to three spaces, counts as blank.
  const bool blank = name.size() <= 3 && name.find_first_not_of(' ') == std::string::npos;
  if (blank || Cover->IsActiveSelf()) return;
  Nameee = name;
  ShowPending(true);
  message->text.clear();
  StartRoutine(AwaitIdThenSend());
}

Routine AddFriendByName::AwaitIdThenSend() {
  co_await FriendIdKnown(GetClient());
  if (!FriendIdOrSayWhy(GetClient(), *message)) co_return ShowPending(false);
  timers.After(2, "Reque", [this] { Reque(); });
}

void AddFriendByName::Reque() {
  MoveOutOfSight(Self());
  ShowPending(false);
  StartRoutine(AddFriendcor());
}

Routine AddFriendByName::AddFriendcor() {
  co_await SendFriendRequest(GetClient(), Nameee);
  InputT->text.clear();
  // Undoes MoveOutOfSight before the panel is hidden.
  Self().Get<AnchoredRect>().position = Vec2(0);
  HideMe();
}

void AddFriendByName::ShowPending(bool pending) {
  Cover->SetActive(pending);
  ExitOb->SetActive(!pending);
}

}  // namespace zd
