#include "content/match/MatchContent.h"
#include "content/screens/Kit.h"
#include "content/sounds/Sounds.h"
#include "platform/ui/FreesPointer.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

Label& AddFigure(Object& row, Icon icon, const char* title) {
  Object& card = kit::Plate(row, title, Centered({116, 120}), theme::kCard).Self();
  kit::Symbol(card, icon, At(anchor::kTop, {0, -10}, Vec2(34)));
  kit::Text(card, "Title", BottomStrip(8, 22), title, {16, theme::kMist});
  return kit::Text(card, "Value", BottomStrip(32, 40, 6), "", {32});
}

}  // namespace

void AddResultsPanel(PlayerSettingScriptNow& avatar, Object& layer) {
  Results& results = avatar.results;
  // At the side, so that the dance or the watched player stays in view.
  Object& panel = kit::Panel(layer, "BeforeEndOb", At(anchor::kRight, {-28, -62}, {420, 520}));
  panel.Add<FreesPointer>();
  results.BeforeEndOb = panel.SetActive(false);
  results.fanfare = SoundOf(Sfx::Fanfare);

  results.winorlose = kit::Text(panel, "winorlose", TopStrip(18, 56, 22), "", {44, theme::kGold});
  results.myRank2 = kit::Text(panel, "myRank2", TopStrip(76, 90), "", theme::Outlined(76));
  results.namePlayer = kit::Text(panel, "namePlayer", TopStrip(168, 36, 24), "", {26, theme::kMist});

  Object& figures = kit::Row(panel, "Figures", TopStrip(220, 120));
  results.myRank = AddFigure(figures, Icon::Trophy, "RANK");
  results.nuKills = AddFigure(figures, Icon::Skull, "KILLS");
  results.myScore = AddFigure(figures, Icon::Coin, "SCORE");

  Object& buttons = kit::Column(panel, "Buttons", BottomStrip(20, 144), 12, 0.5f);
  results.VideoAdButton = kit::IconTextButton(
                              buttons, "VideoAdButton", Centered({372, 56}), Icon::Play, "+50 coins",
                              [&results] { results.VideoPreesPress(); }, theme::kGreen)
                              .Self()
                              .SetActive(false);
  Button& lobby =
      kit::TextButton(buttons, "LobbyButton", Centered({372, 72}), "Lobby", [&results] { results.LobbyPreesPress(); });
  lobby.key = InputKey::Return;
  results.LobbyText = lobby.Self().FindInChildren<Label>();
}

}  // namespace zd
