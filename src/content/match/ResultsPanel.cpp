/*
 * Builds the two results panels of a match: the avatar's own, and that of the manager of either
 * mode. Both get the same sheet from `AddSheet`, and then a column of buttons whose actions call
 * back into the owner. The owner keeps the panel and its labels, because the sheet starts hidden
 * and its values empty.
 */
#include "content/match/MatchContent.h"
#include "content/screens/Kit.h"
#include "match/ManagGame.h"
#include "platform/ui/FreesPointer.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

// One size for the Spectate and video buttons, a little lower than the Lobby button's 72.
constexpr Placement kSideChoice = Centered({372, 56});

// Returns the label of the value, since the title stays as it is given here.
Label& AddFigure(Object& row, Icon icon, const char* title) {
  Object& card = kit::Plate(row, title, Centered({116, 120}), theme::kCard).Self();
  kit::Symbol(card, icon, At(anchor::kTop, {0, -10}, Vec2(34)));
  kit::Text(card, "Title", BottomStrip(8, 22), title, {16, theme::kMist});
  return kit::Text(card, "Value", BottomStrip(32, 40, 6), "", {32});
}

/// A hidden panel with the texts that `results` fills.
template <class Panel>
Object& AddSheet(Panel& results, Object& layer, const char* name) {
  // At the side, so that the dance or the watched player stays in view.
  Object& panel = kit::Panel(layer, name, At(anchor::kRight, {-28, -62}, {420, 520}));
  panel.Add<FreesPointer>();
  // The six fields filled from here on are matched by name at compile time, so `Results` and
  // `ManagGame` both need them. Renaming one means renaming it in both.
  results.winorlose = kit::Text(panel, "winorlose", TopStrip(18, 56, 22), "", {44, theme::kGold});
  results.myRank2 = kit::Text(panel, "myRank2", TopStrip(76, 90), "", theme::Outlined(76));
  results.namePlayer = kit::Text(panel, "namePlayer", TopStrip(168, 36, 24), "", {26, theme::kMist});

  Object& figures = kit::Row(panel, "Figures", TopStrip(220, 120));
  results.myRank = AddFigure(figures, Icon::Trophy, "RANK");
  results.nuKills = AddFigure(figures, Icon::Skull, "KILLS");
  results.myScore = AddFigure(figures, Icon::Coin, "SCORE");
  return panel.SetActive(false);
}

// The height of 144 holds one side choice, the gap and the Lobby button: 56 + 12 + 72 = 140.
Object& AddButtonColumn(Object& panel) { return kit::Column(panel, "Buttons", BottomStrip(20, 144), 12, 0.5f); }

Object& AddVideoButton(Object& buttons, const char* name, Button::Action click) {
  Button& video =
      kit::IconTextButton(buttons, name, kSideChoice, Icon::Play, "+50 coins", std::move(click), theme::kGreen);
  video.key = InputKey::V;
  // Made hidden; the owner keeps the object so that it can show the offer.
  return video.Self().SetActive(false);
}

/// Returns its caption.
Label* AddLobbyButton(Object& buttons, const char* name, Button::Action click) {
  Button& lobby = kit::TextButton(buttons, name, Centered({372, 72}), "Lobby", std::move(click));
  lobby.key = InputKey::Return;
  // Handed back so that the owner can change the text on the button.
  return lobby.Self().FindInChildren<Label>();
}

}  // namespace

void AddResultsPanel(PlayerSettingScriptNow& avatar, Object& layer) {
  Results& results = avatar.results;
  results.BeforeEndOb = AddSheet(results, layer, "BeforeEndOb");
  Object& buttons = AddButtonColumn(*results.BeforeEndOb);
  // The actions refer to `avatar.results` itself, so the avatar has to outlive this panel.
  results.VideoAdButton = AddVideoButton(buttons, "VideoAdButton", [&results] { results.VideoPreesPress(); });
  results.LobbyText = AddLobbyButton(buttons, "LobbyButton", [&results] { results.LobbyPreesPress(); });
}

void AddManagersResults(ManagGame& manager) {
  Object& layer = kit::Layer(manager.Self(), "Results", kResultsOrder);
  // Stored first, because the next line hangs the buttons on it.
  manager.textbeforeclose = AddSheet(manager, layer, "textbeforeclose");
  Object& buttons = AddButtonColumn(*manager.textbeforeclose);
  Button& spectate = kit::IconTextButton(buttons, "SpecButton", kSideChoice, Icon::Eye, "Spectate",
                                         kit::Invoke(manager, &ManagGame::Spectoor));
  spectate.key = InputKey::Space;
  manager.SpecButton = spectate.Self();
  // While the video plays there is nobody to watch.
  manager.ButtonsFAd = AddVideoButton(buttons, "ButtonsFAd", [&manager] {
    manager.ShowVedioAdNoow();
    manager.ShowVideoRewardddddd();
  });
  manager.LobbyText = AddLobbyButton(buttons, "LeaveRoom", kit::Invoke(manager, &ManagGame::LeaveRoomInGame));
  // On the layer and not in the sheet, so that it can be shown while the sheet is hidden.
  Button& again = kit::TextButton(layer, "EndButtonsForHuntersMode", At(anchor::kBottom, {0, 60}, {230, 68}),
                                  "Play again", kit::Invoke(manager, &ManagGame::PlayAgain), theme::kGreen);
  again.key = InputKey::Return;
  manager.EndButtonsForHuntersMode = again.Self().SetActive(false);
}

}  // namespace zd
