// The lobby's statistics, tutorial and missions, and the small extras beside them.

#include "content/lobby/Lobby.h"
#include "content/screens/Prompts.h"
#include "frontend/home/ManState.h"
#include "frontend/screens/SmallScreens.h"
#include "platform/audio/AudioSource.h"

namespace zd::lobby {
namespace {

using namespace kit;

// The tip lists must keep static storage: the tutorial's topics refer to them through spans and
// copy nothing.
constexpr Tip kRoomTips[] = {{Icon::Play, "START finds an open room, or makes one"},
                             {Icon::Friends, "Up to four friends can form a party"},
                             {Icon::Crown, "The party follows its leader into his room"},
                             {Icon::Globe, "The nearest region has the lowest ping"}};
constexpr Tip kControlTips[] = {{Icon::Sprint, "Move with the stick, or with W A S D"},
                                {Icon::Eye, "Drag, or move the mouse, to look around"},
                                {Icon::Pointer, "Every button shows its key; Tab frees the pointer"},
                                {Icon::Axe, "Chop wood with the axe, then build cover"}};

constexpr Tip kMissions[] = {
    {Icon::Skull, "Eliminate a player"}, {Icon::Timer, "Finish a match"}, {Icon::Trophy, "Win a match"}};

/// One of six cards, in rows of three.
Label& AddFigureCard(Object& body, int index, Icon icon, const char* caption, std::string value = "") {
  // Column and row of the card. Index 4 gives (1, 1), which puts the card at (276, -116 - 136) =
  // (276, -252). Cards of 260 by 120 thus stand 16 apart both ways, and a row of three is 2 * 276
  // + 260 = 812 wide.
  const Vec2 cell(index % 3, index / 3);
  Object& card =
      Plate(body, caption, At(anchor::kTopLeft, Vec2(0, -116) + cell * Vec2(276, -136), {260, 120}), theme::kCard)
          .Self();
  Symbol(card, icon, Around(anchor::kLeft, {48, 0}, Vec2(54)), theme::kGold);
  Text(card, "Caption", Inset(94, 14, 10, 74), caption, theme::Left(20, theme::kMist));
  // The caller gets the label of the value, not the card, so that the page can write the figure
  // later.
  return Text(card, "Value", Inset(94, 48, 10, 14), std::move(value), theme::Left(40));
}

// The page lies in lobby.dialogs, outside the canvas and the stage that it is handed, so those two
// can be switched off without hiding it.
void AddStatistics(const Lobby& lobby) {
  auto& page = lobby.scene.Create("ManState").Add<ManState>();
  const Dialog dialog =
      Modal(lobby.dialogs, "StatisticsPage", {860, 486}, "STATISTICS", Invoke(page, &ManState::ExitShowStaticPlayer));
  page.StaticObjects = dialog.root.SetActive(false);
  page.CanvesHome = lobby.canvas;
  page.PlayerHome = lobby.stage;
  page.soureclick = lobby.click;

  // The badge ends 4 + 88 = 92 below the top of the body, which leaves 24 before the first row of
  // cards at 116.
  Object& badge =
      Plate(dialog.body, "Badge", At(anchor::kTopLeft, {4, -4}, Vec2(88)), theme::Raised(theme::kBlue, theme::kRound))
          .Self();
  page.LevelText = Text(badge, "Level", Stretch(10), "", theme::Plain(40));
  page.PlayerName = Text(dialog.body, "Name", At(anchor::kTopLeft, {112, -6}, {680, 50}), "", theme::Left(38));
  page.IDPlayer =
      Text(dialog.body, "Id", At(anchor::kTopLeft, {112, -58}, {680, 30}), "", theme::Left(20, theme::kMist));
  page.MatchCount = AddFigureCard(dialog.body, 0, Icon::Parachute, "Matches");
  page.WinsText = AddFigureCard(dialog.body, 1, Icon::Trophy, "Wins");
  page.LossesText = AddFigureCard(dialog.body, 2, Icon::Skull, "Losses");
  page.KillsText = AddFigureCard(dialog.body, 3, Icon::Scope, "Kills");
  // The one card that is given a value at once; the other five start empty.
  page.TeamWork = AddFigureCard(dialog.body, 4, Icon::Friends, "Team work", "%95");
  page.Rank = AddFigureCard(dialog.body, 5, Icon::Crown, "Rank");

  // The same action serves the profile card and the side button with its key.
  const Button::Action show = Invoke(page, &ManState::ShowStaticPlayer);
  // Relies on AddProfile: without the tile it stored in ShownameTable there would be no button to
  // set here.
  lobby.character.ShownameTable->Get<Button>().onClick = show;
  IconButton(lobby.sideButtons, "Statistics", Centered(Vec2(68)), Icon::Chart, show, InputKey::S);
}

void AddTutorial(const Lobby& lobby) {
  // The span lets lists of any length stand in one array, and the method pointer ties each tab to
  // its handler.
  struct Topic {
    const char* caption;
    std::span<const Tip> tips;
    void (TutMan::*select)();
  };
  // The order here fixes the index in tutorial.tabs: 0 is the game modes, 1 the rooms and 2 the
  // controls. Reordering the entries therefore also changes which slot each handler of TutMan
  // finds its topic in.
  const Topic topics[] = {{"GAME MODES", kGameModeTips, &TutMan::GameModeButton},
                          {"ROOMS", kRoomTips, &TutMan::RoomsButton},
                          {"CONTROLS", kControlTips, &TutMan::JoystickButton}};
  auto& tutorial = lobby.scene.Create("TutMan").Add<TutMan>();
  const Dialog dialog =
      Modal(lobby.dialogs, "Tutorial", {860, 492}, "HOW TO PLAY", Invoke(tutorial, &TutMan::ExitTutrial));
  tutorial.tutorialCanvas = dialog.root.SetActive(false);
  tutorial.homeCanvas = lobby.canvas;
  tutorial.homeCharacter = lobby.stage;
  Object& tabs = Row(dialog.body, "Tabs", TopStrip(0, 58), 13);
  for (std::size_t i = 0; const Topic& topic : topics) {
    Button& tab = TextButton(tabs, topic.caption, Centered({262, 58}), topic.caption, Invoke(tutorial, topic.select),
                             theme::kSlate);
    // Each slot pairs a tab's caption with its list of tips. TextButton returns the button, so the
    // label is looked up below it. All the lists fill the same area under the tabs, from 76 down,
    // and i moves on only here.
    tutorial.tabs[i++] = {tab.Self().FindInChildren<Label>(),
                          Tips(dialog.body, "Tips", Inset(0, 76, 0, 0), topic.tips, theme::kCard)};
  }
  // Runs the first tab's handler once, so that a topic is chosen before anyone presses a tab. It
  // has to follow the loop, which fills the slots.
  tutorial.GameModeButton();
  IconButton(lobby.controls, "Help", At(anchor::kTopRight, {-90, -22}, Vec2(56)), Icon::Help,
             Invoke(tutorial, &TutMan::startTutrial));
}

// The list is plain text with no progress. The launcher holds the dialog, and its two methods open
// and close it.
void AddMissions(const Lobby& lobby) {
  Launcher& launcher = lobby.launcher;
  const Dialog dialog = Modal(lobby.dialogs, "SelectMission", {620, 430}, "MISSIONS",
                              Invoke(launcher, &Launcher::disapper_SelectMission));
  launcher.SelectMission = dialog.root.SetActive(false);
  Text(dialog.body, "Hint", TopStrip(0, 44), "Coins are earned by playing", theme::Plain(26, theme::kGold));
  Tips(dialog.body, "Missions", Inset(0, 62, 0, 0), kMissions, theme::kCard);
  IconButton(lobby.sideButtons, "OpenMissions", Centered(Vec2(68)), Icon::Trophy,
             Invoke(launcher, &Launcher::ShowSelectMission), InputKey::M);
}

/// One side button unfolds three more: the store page, the adverts' table and the help for a dark picture.
void AddExtras(const Lobby& lobby) {
  LobbyHomeSc& home = lobby.home;
  Launcher& launcher = lobby.launcher;
  Object& more = IconButton(lobby.sideButtons, "Extras", Centered(Vec2(68)), Icon::More,
                            Invoke(home, &LobbyHomeSc::OnClickShare), InputKey::E)
                     .Self();
  // A child of the button, so it goes wherever the button goes. The button is 68 across, so 80
  // leaves a gap of 12, and three buttons of 56 with two gaps of 10 fill the 188 exactly.
  Object& row = Row(more, "ExtraButtons", At(anchor::kLeft, {80, 0}, {188, 56}), 10, 0);
  home.Socailbuttons = row.SetActive(false);
  IconButton(row, "StorePage", Centered(Vec2(56)), Icon::Star, Invoke(home, &LobbyHomeSc::OnClickRate));
  IconButton(row, "Videos", Centered(Vec2(56)), Icon::Play, Invoke(home, &LobbyHomeSc::ShowAdsTable));
  IconButton(row, "Repair", Centered(Vec2(56)), Icon::Lamp, Invoke(home, &LobbyHomeSc::Repair));

  // Home and launcher share one table, and each supplies an action that closes it: OK calls the
  // home screen's, while the last argument is the launcher's.
  home.tableAds = launcher.tableAds =
      Prompt(lobby.dialogs, "AdsTable", Icon::Coin, "COINS", "A video offered after a match pays 50 coins.",
             {{"OK", Invoke(home, &LobbyHomeSc::ExitAdsTable), theme::kGreen, InputKey::Return}},
             Invoke(launcher, &Launcher::ExitAdsTable));
  home.tableAds->Add<ads>();

  // Reads CanvasFixBlackScreen when it is pressed, not now: the field is set only below, after
  // this closure has been made. The capture refers to the component itself, so it stays valid once
  // this function returns.
  const Button::Action close = [&home] { home.CanvasFixBlackScreen->SetActive(false); };
  // Takes its own copy of close, which is a local and ends with this function.
  const Button::Action brighten = [&launcher, close] {
    launcher.LightChenge();
    close();
  };
  // Found by name, so the scenery with its "Sun" has to be in the scene before the pages are
  // added.
  launcher.DirectLight22 = lobby.scene.Find("Sun");
  home.CanvasFixBlackScreen =
      Prompt(lobby.dialogs, "CanvasFixBlackScreen", Icon::Lamp, "TOO DARK?", "Turn up the light in the lobby.",
             {{"LATER", close, theme::kSlate}, {"BRIGHTEN", brighten, theme::kGreen, InputKey::Return}});
}

}  // namespace

// AddHomeControls has to run first, for the profile card. The order of the calls is also the order
// in which the buttons join the side column: statistics, missions, extras.
void AddPages(const Lobby& lobby) {
  AddStatistics(lobby);
  AddTutorial(lobby);
  AddMissions(lobby);
  AddExtras(lobby);
}

}  // namespace zd::lobby
