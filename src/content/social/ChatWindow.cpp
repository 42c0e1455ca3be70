#include "content/screens/Kit.h"
#include "content/social/SocialScreens.h"
#include "lobby/chat/ChatUIscript.h"
#include "platform/text/Markup.h"
#include "platform/ui/ScrollList.h"

namespace zd::lobby {
namespace {

/// Shows the strip of each line that has a text, so that the window scrolls only as far as the written lines go.
class WrittenLinesShown final : public Component {
 public:
  explicit WrittenLinesShown(const ChatUIscript& chat) : chat_(chat) {}
  void LateUpdate() override {
    for (const Handle<GetNamePlayerInChat>& line : chat_->lines)
      line->Self().SetActive(!PlainText(line->line->text).empty());
  }

 private:
  Handle<const ChatUIscript> chat_;
};

}  // namespace

void AddChat(const Lobby& lobby, Object& services) {
  // Room for two lines of text: the longest message that the server keeps (120 characters) wraps onto a second.
  constexpr float kLineHeight = 56;
  constexpr float kLineGap = 4;
  auto& chat = services.Add<ChatUIscript>();
  // The home screen keeps the window in step with the chat's own toggle, and clicks.
  const Button::Action toggle = [openOrClose = kit::Invoke(chat, &ChatUIscript::ExitOrOpenChat),
                                 click = kit::Invoke(lobby.home, &LobbyHomeSc::OnClickChatUI)] {
    openOrClose();
    click();
  };
  const Button::Action send = kit::Invoke(chat, &ChatUIscript::SendMessege);
  const kit::Dialog dialog = kit::Modal(lobby.dialogs, "CoverChat", {860, 690}, "CHAT", toggle);
  chat.CoverChat = lobby.home.ChatUI = dialog.root.SetActive(false);
  chat.CanvisUIPlayer = lobby.canvas;

  Object& well = kit::Plate(dialog.body, "Lines", Inset(0, 0, 0, 68), theme::kWell).Self();
  Object& content = kit::Scroller(well, "Scroll", Stretch(0));
  auto& scroll = content.Parent()->Get<ScrollList>();
  // Shows the newest line, the last, unless the player scrolls back to older ones.
  scroll.toLastRow = scroll.keepsEnd = true;
  constexpr TextStyle kLineStyle{20, kWhite, anchor::kLeft, TextEdge::Shadow, true};
  for (std::size_t i = 0; i < chat.lines.size(); ++i) {
    Button& strip =
        kit::Tile(content, fmt::format("Mes{}", i + 1), TopStrip(8 + (kLineHeight + kLineGap) * i, kLineHeight, 8),
                  {kWhite.WithAlpha(i % 2 ? 0.04f : 0), 6});
    auto& line = strip.Self().Add<GetNamePlayerInChat>();
    line.line = kit::Text(strip.Self(), "Line", Inset(10, 2, 16, 2), "", kLineStyle);
    line.Tablee = PlayerPopup();
    strip.onClick = kit::Invoke(line, &GetNamePlayerInChat::DisplayTapleAddAndCancel);
    chat.lines[i] = line;
  }
  well.Add<WrittenLinesShown>(chat);
  chat.InputMessege = kit::Field(dialog.body, "InputMessege", At(anchor::kBottomLeft, Vec2(0), {720, 56}),
                                 "Say something, or tap a line to meet its sender");
  chat.InputMessege->characterLimit = 70;
  chat.InputMessege->onSubmit = send;
  chat.SendImage = kit::IconButton(dialog.body, "SendMessege", At(anchor::kBottomRight, Vec2(0), {80, 56}), Icon::Send,
                                   send, InputKey::None, theme::Raised(theme::kGreen));

  Object& ticker = kit::Tile(lobby.controls, "OpenChat", At(anchor::kBottomLeft, {20, 20}, {400, 52}),
                             {theme::kGlass.color, theme::kRound}, toggle)
                       .Self();
  kit::Symbol(ticker, Icon::Chat, Around(anchor::kLeft, {32, 0}, Vec2(34)));
  // A long line ends in an ellipsis here: the chat window, one tap away, shows it whole.
  services.Add<LastOneChat>().onemessege =
      kit::Text(ticker, "TextOneChat", Inset(62, 4, 20, 4), "", theme::Nickname(theme::Left(19)));
}

}  // namespace zd::lobby
