/*
 * Polls the shared chat into the window's lines, sends the player's messages, and keeps the newest
 * one on the home view. A timer tick starts a request only while its target is active, and a
 * failed reply leaves the old text in place. Sending is held back by cansend, which Update
 * advances and SendMessege spends.
 */
#include "lobby/chat/ChatUIscript.h"

#include "common/Profile.h"
#include "common/WebRequest.h"
#include "lobby/friends/TableScript.h"
#include "platform/scene/Client.h"
#include "platform/text/Arabic.h"
#include "platform/text/Markup.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "protocol/Unicode.h"

namespace zd {
namespace {

/// A message that is exactly one of these is not sent.
constexpr std::string_view kRefused[] = {"",       " ",      "   ",   "fish",    "fuck",
                                         "fucker", "fuuuck", "fuuck", "fuuuuck", "dick"};

}  // namespace

void GetNamePlayerInChat::Show(std::string_view record) {
  const std::vector<std::string> fields = SplitAt(record, web::kFieldMark);
  sender_ = fields[0];
  // "Ann", a field mark and "hi" become "Ann:hi"; further marks in the message turn into colons as
  // well.
  const std::string plain = fmt::format("{}", fmt::join(fields, ":"));
  // Shaping reorders the whole line, so the name cannot keep a colour of its own.
  line->text = HasArabicLetter(plain) ? DisplayText(plain)
                                      : "<color=#FFFF80FF>" + EscapeMarkup(sender_) + "</color>" +
                                            EscapeMarkup(plain.substr(sender_.size()));
}

// A line that has shown no record yet has no sender, and a tap on it does nothing.
void GetNamePlayerInChat::DisplayTapleAddAndCancel() {
  if (!sender_.empty()) TableScript::Open(GetScene(), Tablee).PersonFromChat(sender_);
}

void ChatUIscript::Start() {
  timers.Every(0, 2, "GetMessege", [this] {
    if (CoverChat->IsActive()) StartRoutine(GetMessege());
  });
}

void ChatUIscript::Update() {
  cansend.Advance(DeltaTime(), kSecondsBetweenSends);
  SendImage->interactable = cansend.IsReady();
}

void ChatUIscript::ExitOrOpenChat() {
  const bool open = !CoverChat->IsActiveSelf();
  CoverChat->SetActive(open);
  CanvisUIPlayer->SetActive(!open);
}

Routine ChatUIscript::GetMessege() {
  const WebReply reply = co_await WebRequest(GetClient(), web::kChat).Send();
  if (reply.Failed()) co_return;
  const std::vector<std::string> records = reply.Slots(kLines);
  for (std::size_t i = 0; i < kLines; ++i) lines[i]->Show(records[i]);
}

void ChatUIscript::SendMessege() {
  // The lower-cased text goes back into the field, so it is what gets compared and sent: "FISH" is
  // refused as "fish", but "fish soup" passes.
  InputMessege->text = ToLowerCase(InputMessege->text);
  if (std::ranges::count(kRefused, InputMessege->text) > 0 || !cansend.IsReady()) return;
  // Spent before the reply is known, so a failed message costs the four-second wait too.
  cansend.Spend();
  StartRoutine(Send());
}

Routine ChatUIscript::Send() {
  const WebReply reply = co_await WebRequest(GetClient(), web::kSendMessege)
                             .Quoted("name", profile::Name(GetClient().prefs))
                             .Quoted("messege", InputMessege->text)
                             .Send();
  // After a failure the text stays in the field for another try.
  if (!reply.Failed()) InputMessege->text.clear();
}

void LastOneChat::Start() {
  timers.Every(3, 6, "GetMessege", [this] {
    if (onemessege->IsRunning()) StartRoutine(GetMessege());
  });
}

Routine LastOneChat::GetMessege() {
  const WebReply reply = co_await WebRequest(GetClient(), web::kLastOneChat).Send();
  if (!reply.Failed()) onemessege->text = DisplayText(reply.Text());
}

}  // namespace zd
