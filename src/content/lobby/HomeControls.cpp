// The home screen's top bar and its shop buttons.

#include "content/lobby/Lobby.h"
#include "content/screens/Backdrops.h"
#include "content/screens/Prompts.h"
#include "frontend/screens/DeveloperCounters.h"
#include "frontend/screens/SmallScreens.h"

namespace zd::lobby {
namespace {

using namespace kit;

// Must run before AddPages: AddStatistics reads the ShownameTable that is set here. The labels
// start empty and are handed to lobby.home.
void AddProfile(const Lobby& lobby) {
  // No click action is passed here. AddStatistics sets the tile's onClick later, so that a press
  // on the card opens the statistics.
  const Shape card{theme::kNight.WithAlpha(0.72f), 20, 1, 2, kWhite.WithAlpha(0.25f)};
  Object& profile = Tile(lobby.canvas, "Profile", At(anchor::kTopLeft, {20, -20}, {372, 88}), card).Self();
  Object& badge =
      Plate(profile, "Badge", Around(anchor::kLeft, {46, 0}, Vec2(66)), theme::Raised(theme::kBlue, theme::kRound))
          .Self();
  lobby.home.LevelPlayer = Text(badge, "Level", Stretch(8), "", theme::Plain(30));
  lobby.home.playerName = Text(profile, "Name", Inset(92, 8, 14, 42), "", theme::Left(28));
  // Kills and score share a parent, so RankObject can switch both at once. The row is 372 - 92 -
  // 14 = 266 wide, and the score ends at 118 + 146 = 264.
  Object& rank = Group(profile, "Rank", Inset(92, 48, 14, 10));
  lobby.home.playerkills =
      Text(rank, "Kills", At(anchor::kLeft, Vec2(0), {110, 28}), "", theme::Left(17, theme::kMist));
  lobby.home.playerScore =
      Text(rank, "Score", At(anchor::kLeft, {118, 0}, {146, 28}), "", theme::Left(17, theme::kMist));
  lobby.character.RankObject = rank;
  lobby.character.ShownameTable = lobby.launcher.Nameandelvelui = profile;
}

// Hangs on the canvas and not on the controls, so the count stays in view while a shop is open.
void AddCoins(const Lobby& lobby) {
  const Shape pill{theme::kNight.WithAlpha(0.72f), theme::kRound};
  // The offset of 160 keeps clear of the Help button, which covers 90 to 146 from the right edge
  // and so leaves a gap of 14.
  Object& coins = Tile(lobby.canvas, "Coins", At(anchor::kTopRight, {-160, -22}, {190, 56}), pill,
                       Invoke(lobby.home, &LobbyHomeSc::BuyCoins))
                      .Self();
  Symbol(coins, Icon::Coin, Around(anchor::kLeft, {29, 0}, Vec2(42)));
  lobby.home.MyCoins = Text(coins, "Count", Inset(54, 4, 52, 4), "", theme::Plain(25));
  Object& more =
      Plate(coins, "More", Around(anchor::kRight, {-28, 0}, Vec2(40)), theme::Raised(theme::kGreen, theme::kRound))
          .Self();
  Symbol(more, Icon::Plus, Stretch(9));
  lobby.launcher.cionsui = coins;
}

/// The logo hides the button of the developers' counters.
void AddTitle(const Lobby& lobby) {
  Object& title = Group(lobby.canvas, "Title", At(anchor::kTop, {0, -12}, {330, 90}));
  Logo(title, anchor::kTop, {0, -32}, 46);
  Text(title, "Season", BottomStrip(2, 26), "SEASON 1", theme::Outlined(18));
  lobby.character.SeasonObject = title;

  auto& counters = title.Add<aaaaaaa>();
  Group(title, "ShowState").Add<Button>(Invoke(counters, &aaaaaaa::ShowState));
  // The panel belongs to the controls while the title belongs to the canvas, so open counters
  // vanish with the other controls when a shop opens.
  Object& panel = Plate(lobby.controls, "Counters", At(anchor::kTop, {0, -112}, {620, 60})).Self().SetActive(false);
  counters.obkk = panel;
  counters.kk = Text(panel, "Online", TopStrip(4, 26, 12), "", theme::Plain(17));
  // Shares its strip with FrameRate: one text is aligned left and the other right.
  counters.BestText = Text(panel, "Best", BottomStrip(4, 26, 12), "", theme::Left(17));
  Text(panel, "FrameRate", BottomStrip(4, 26, 12), "", theme::Right(17)).Self().Add<KnFPS>();
}

void AddShopButtons(const Lobby& lobby) {
  Object& row = Row(lobby.controls, "Shops", At(anchor::kBottomLeft, {20, 84}, {320, 92}), 12, 0);
  // The list takes its type from the first pair, and the braces after it are converted to that.
  // Three tiles of 96 with two gaps of 12 take 312 of the row's 320.
  for (const auto& [name, page] : {std::pair{"Store", kStorePage}, {"Skins", kSkinsPage}, {"Weapons", kWeaponsPage}}) {
    Object& tile =
        Tile(row, name, Centered({96, 92}), theme::Raised(page.color, 18), Invoke(lobby.character, page.open)).Self();
    Symbol(tile, page.icon, At(anchor::kTop, {0, -10}, Vec2(48)));
    Text(tile, "Caption", BottomStrip(6, 24, 6), page.caption, theme::Plain(15));
  }
}

void AddExit(const Lobby& lobby) {
  auto& quit = lobby.scene.Create("QuitGame").Add<QuitGame>();
  // The button wears the back key's cap; the key itself asks wherever the player is.
  IconButton(lobby.controls, "Exit", At(anchor::kTopRight, {-20, -22}, Vec2(56)), Icon::Exit,
             Invoke(quit, &QuitGame::ShowPanalExit), QuitGame::kBackKey);
  // The prompt gets a layer of its own at order 40 instead of lobby.dialogs, so it can also be
  // answered over the loading overlay at 20.
  quit.PanalExit = Prompt(Layer(lobby.screens, "Exit", kExitOrder), "PanalExit", Icon::Exit, "QUIT",
                          "Do you want to leave the game?",
                          {{"STAY", Invoke(quit, &QuitGame::HidePanalExit), theme::kGreen},
                           {"QUIT", Invoke(quit, &QuitGame::ExitNowwww), theme::kRed}});
}

}  // namespace

void AddHomeControls(const Lobby& lobby) {
  AddProfile(lobby);
  AddCoins(lobby);
  AddTitle(lobby);
  AddShopButtons(lobby);
  AddExit(lobby);
  lobby.home.CanvasRateGame =
      Prompt(lobby.dialogs, "CanvasRateGame", Icon::Star, "HAVING FUN?", "Rate the game and get 300 coins.",
             {{"LATER", Invoke(lobby.home, &LobbyHomeSc::ExitRateButtonFromCanvasOnly), theme::kSlate},
              {"RATE", Invoke(lobby.home, &LobbyHomeSc::RateButtonFromCanvasOnly), theme::kGreen, InputKey::Return}});
}

}  // namespace zd::lobby
