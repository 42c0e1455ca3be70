/*
 * Puts one request to join before the master and sends his answer to the party service. Accepting,
 * refusing and running out of time all end in the same routine, which stops the timer, waits for
 * the reply and then destroys the panel.
 */
#include "lobby/party/RequestPanal.h"

#include "common/Profile.h"
#include "common/WebRequest.h"
#include "lobby/OutOfSight.h"
#include "platform/scene/Client.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Label.h"

namespace zd {

void RequestPanal::RequestSetting(std::string name) {
  NameText->text = "Accept <color=#F7FF73>" + DisplayText(name) + "</color>?";
  namepla = std::move(name);
  timers.After(6, "RejetReq", [this] { RejetReq(); });
}

void RequestPanal::AcceptReq() {
  // Set before the request goes out, so that a reject arriving while it is under way sends no
  // deletion.
  IsAccept = true;
  const Prefs& prefs = GetClient().prefs;
  StartRoutine(Answer(WebRequest(GetClient(), web::kAcceptLobbyRequest)
                          .With("from", namepla)
                          .With("id", prefs.Get(keys::Myid))
                          .With("namee", profile::AccountName(prefs))));
}

void RequestPanal::RejetReq() {
  MoveOutOfSight(Self());
  if (IsAccept) return;
  StartRoutine(Answer(WebRequest(GetClient(), web::kDeleteLobbyRequest)
                          .With("id", namepla)
                          .With("me", GetClient().prefs.Get(keys::Myid))));
}

Routine RequestPanal::Answer(WebRequest request) {
  timers.Cancel("RejetReq");
  // Moved away at once but destroyed only after the reply, since the routine still uses the panel
  // until then.
  MoveOutOfSight(Self());
  const WebReply reply = co_await request.Send();
  if (!reply.Failed()) GetClient().log.Warning("{}", reply.Text());
  Self().Destroy();
}

}  // namespace zd
