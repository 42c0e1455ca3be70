/*
 * Reports the player's whereabouts to the web server by timers: the room's name shortly after
 * set-up, a keep-alive at intervals, and the word PLAYING in place of the name once ReportPlaying
 * is called.
 */
#include "match/Presence.h"

#include "common/KeepAlive.h"
#include "common/Profile.h"
#include "common/WebRequest.h"
#include "platform/ui/Label.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {

void Presence::SetUp() {
  Timers& timers = avatar.timers;
  timers.After(2, "SendNameRoom", [this] {
    // The room is looked up when the timer fires; without one, nothing is sent.
    if (const RoomInfo* room = avatar.Net().Room()) SendRoom(room->name);
  });
  timers.Every(7, avatar.IsHuntersMode ? 40 : 45, "SendUpdateToOnline", [this] { SendKeepAlive(avatar.GetClient()); });
  if (Ping) timers.Every(0, 8, "Every8Sec", [this] { Ping->text = std::to_string(avatar.Net().PingMs()); });
}

void Presence::ReportPlaying() {
  // A player who boards as he arrives must not be reported as waiting afterwards.
  avatar.timers.Cancel("SendNameRoom");
  avatar.timers.After(1, "SendPLAYING", [this] { SendRoom("PLAYING"); });
}

void Presence::SendRoom(std::string_view room) {
  Client& client = avatar.GetClient();
  WebRequest(client, web::kSendNameRoom).With("me", profile::AccountName(client.prefs)).With("room", room).Send();
}

}  // namespace zd
