// The lobby's way into a match: START, the modes, the region and the loading overlay.

#include "common/Tags.h"
#include "content/lobby/Lobby.h"
#include "content/screens/Backdrops.h"
#include "content/screens/Prompts.h"
#include "frontend/screens/LoadingManager.h"
#include "lobby/OpenRooms.h"

namespace zd::lobby {
namespace {

using namespace kit;

// Shared by START and the "Connecting" panel, so that the panel covers the button exactly. Its top
// edge is at 20 + 104 = 124, and the small buttons above it start at 134.
constexpr Placement kStartPlace = At(anchor::kBottomRight, {-20, 20}, {320, 104});
constexpr Shape kDarkButton{theme::kNight.WithAlpha(0.72f), 14, 1, 2, kWhite.WithAlpha(0.25f)};

// Returns the caption and not the button, because lobby.home keeps the labels of SOLO and SQUAD. A
// caller that needs no label, such as ROOMS, drops the result.
Label& DarkButton(Object& parent, std::string name, const Placement& where, std::string caption, Button::Action click) {
  Object& button = Tile(parent, std::move(name), where, kDarkButton, std::move(click)).Self();
  return Text(button, "Caption", Stretch(8), std::move(caption), theme::Plain(19));
}

void AddStart(const Lobby& lobby) {
  Launcher& launcher = lobby.launcher;
  const Shape gold{theme::kGold, 22, 0.78f, 3, Rgb(0xFFE9A6), false, 10};
  Object& start = Tile(lobby.controls, "Start", kStartPlace, gold, Invoke(launcher, &Launcher::Connect)).Self();
  launcher.textconnecting = Text(start, "Caption", Inset(30, 6, 30, 6), "START", theme::Outlined(70));

  // Columns count from the right: 0 lies at -20, 1 at -129 and 2 at -238. Three buttons of 102
  // with gaps of 7 add up to 320, the width of START below them.
  const auto above = [](int column) { return At(anchor::kBottomRight, {-20 - 109.0f * column, 134}, {102, 54}); };
  lobby.home.SoloText =
      DarkButton(lobby.controls, "Solo", above(2), "SOLO", Invoke(lobby.home, &LobbyHomeSc::SoloButton));
  lobby.home.SquadText =
      DarkButton(lobby.controls, "Squad", above(1), "SQUAD", Invoke(lobby.home, &LobbyHomeSc::SquadButton));
  DarkButton(lobby.controls, "Rooms", above(0), "ROOMS", Invoke(launcher, &Launcher::ShowRooms));

  Object& connecting = Panel(lobby.controls, "Connecting", kStartPlace, theme::Raised(theme::kSlate, 22));
  Spinner(connecting, Around(anchor::kLeft, {48, 0}, Vec2(44)));
  Text(connecting, "Caption", Inset(84, 8, 16, 8), "Connecting..", theme::Plain(28));
  // The launcher and the home screen hold the same panel, so a change made through one is seen by
  // the other.
  launcher.Connectionobject = lobby.home.ConntionObject = connecting;
}

void AddModeChooser(const Lobby& lobby) {
  // What differs between the modes. A new mode needs one more entry in the list below, a Launcher
  // method to start it, and room in the row: two cards and the gap take 2 * 410 + 24 = 844 of the
  // dialog's 900.
  struct Card {
    Launcher::Mode mode;
    const char *name, *motto;
    int backdrop;
    Icon icon;
    InputKey key;
    void (Launcher::*choose)();
  };
  const Dialog dialog = Modal(lobby.dialogs, "ChooseMode", {900, 480}, "CHOOSE A MODE",
                              Invoke(lobby.launcher, &Launcher::ExitChooseMode));
  lobby.launcher.ChosseModeOb = dialog.root.SetActive(false);
  Object& row = Row(dialog.body, "Modes", Stretch(), 24);
  for (const Card& card : {Card{Launcher::kBattleRoyale, "BattleRoyale", "Be the last one standing", kDayBackdrop,
                                Icon::Parachute, InputKey::Digit1, &Launcher::ConnectBattleRoyale},
                           Card{Launcher::kVorezodUred, "VorezodUred", "Hunters against hunted", kNightBackdrop,
                                Icon::Lamp, InputKey::Digit2, &Launcher::ConnectHuntersMode}}) {
    // The closure outlives this loop and its list of cards, so it copies the method pointer out of
    // the card. The two references bind to the components themselves, not to the Lobby struct or
    // the loop variable.
    const auto choose = [&launcher = lobby.launcher, &character = lobby.character, method = card.choose] {
      // The figure's animation is started first, before the launcher begins to connect.
      character.startgameanimation();
      (launcher.*method)();
    };
    Button& button = Tile(row, card.name, Centered({410, 360}), theme::Raised(theme::kSlate, 18), choose);
    button.key = card.key;
    Object& tile = button.Self();
    Image& picture = Picture(tile, "Picture", TopStrip(8, 236, 8), Landscape(card.backdrop));
    // Lets the landscape fill the whole strip, 410 - 2 * 8 = 394 by 236, whatever the proportions
    // of the picture.
    picture.keepAspect = false;
    picture.radius = 12;
    Symbol(picture.Self(), card.icon, Centered(Vec2(112), {0, 36}));
    // The number of players and the title below come from the launcher's own Mode, so the card
    // follows any change made there.
    Counter(picture.Self(), "Players", At(anchor::kBottomRight, {-10, 10}, {88, 38}), Icon::Person,
            std::to_string(card.mode.maxPlayers));
    Text(tile, "Title", BottomStrip(54, 50, 16), std::string(card.mode.title), theme::Plain(36, theme::kGold));
    Text(tile, "Motto", BottomStrip(20, 32, 16), card.motto, theme::Plain(21));
  }
}

void AddRegions(const Lobby& lobby) {
  Launcher& launcher = lobby.launcher;
  // One action both opens and closes the panel: it serves the region button, the dialog's own way
  // out and REGION in the "Disconnected" prompt.
  const Button::Action toggle = Invoke(launcher, &Launcher::PressShowServers);
  // START reaches from 20 to 340 off the right edge, so -350 leaves a gap of 10. Both are 104
  // high.
  Object& button =
      Tile(lobby.controls, "Region", At(anchor::kBottomRight, {-350, 20}, {112, 104}), kDarkButton, toggle).Self();
  Symbol(button, Icon::Globe, At(anchor::kTop, {0, -10}, Vec2(34)));
  launcher.NameServer = Text(button, "Name", TopStrip(46, 26, 8), "", theme::Plain(22));
  // Shows dashes until the launcher writes a ping.
  launcher.PingServer = Text(button, "Ping", TopStrip(72, 22, 8), "--", theme::Plain(17));

  const Dialog dialog = Modal(lobby.dialogs, "Regions", {440, 350}, "REGION", toggle);
  launcher.ServersOb = dialog.root.SetActive(false);
  Object& column = Column(dialog.body, "List", Stretch(), 14, 0.5f);
  for (const auto& [name, connect] :
       {std::pair("Europe", &Launcher::ConnectToEuServer), std::pair("America", &Launcher::ConnectToUseServer),
        std::pair("Asia", &Launcher::ConnectToAsieServer)}) {
    TextButton(column, name, TopStrip(0, 64), name, Invoke(launcher, connect));
  }
}

void AddRooms(const Lobby& lobby) {
  const Dialog dialog =
      Modal(lobby.dialogs, "ToolRooms", {760, 440}, "ROOMS", Invoke(lobby.launcher, &Launcher::ExitRooms));
  lobby.launcher.ToolRooms = dialog.root.SetActive(false);
  Object& well = Plate(dialog.body, "Well", Stretch(), theme::kWell).Self();
  // OpenRooms sits on the label's own object. The text for an empty list fills the same area and
  // is handed over as whenEmpty.
  auto& list = Text(well, "List", Stretch(20), "", theme::Plain(24, kWhite, anchor::kTopLeft)).Self().Add<OpenRooms>();
  list.whenEmpty =
      Text(well, "Empty", Stretch(20), "No room is open. Press START to open one.", theme::Plain(24, theme::kMist))
          .Self();
}

void AddLoadingOverlay(const Lobby& lobby) {
  // The manager lives on an object of its own, so it stays active while the overlay's canvas is
  // switched off. The tag lets other code find it.
  auto& loading = lobby.scene.Create("LoadingManager").SetTag(tags::kLoadingManager).Add<LoadingManager>();
  Object& canvas = Layer(lobby.screens, "LoadingOverlay", kLoadingOrder).SetActive(false);
  loading.CanvesBackrounds = canvas;
  // Every backdrop is built once and hidden, and slot i of backs holds backdrop i, so backs needs
  // at least kBackdropCount slots.
  for (int i = 0; i < kBackdropCount; ++i) loading.backs[i] = Backdrop(canvas, i).SetActive(false);
  Logo(canvas, anchor::kCenter, {0, 130}, 110);
  // Only a search shows it: the same overlay covers a change of region.
  lobby.launcher.progressLabel =
      Text(canvas, "Status", BottomStrip(84, 40), "Finding a match..", theme::Outlined(26)).Self().SetActive(false);
  // The bar ends 52 + 24 = 76 above the bottom edge, just under the status line, which starts at
  // 84.
  loading.scroolmove = Bar(canvas, "Progress", At(anchor::kBottom, {0, 52}, {760, 24}), theme::kGold);
}

}  // namespace

// AddRegions has to come before the last statement, which moves the ServersOb that it sets.
void AddMatchmaking(const Lobby& lobby) {
  AddStart(lobby);
  AddModeChooser(lobby);
  AddRegions(lobby);
  AddRooms(lobby);
  AddLoadingOverlay(lobby);
  lobby.launcher.disconnectionPanel =
      Prompt(lobby.dialogs, "Disconnected", Icon::Globe, "DISCONNECTED", "The server cannot be reached.",
             {{"REGION", Invoke(lobby.launcher, &Launcher::PressShowServers)},
              {"RETRY", Invoke(lobby.launcher, &Launcher::ReloadScaneNooow), theme::kGreen, InputKey::Return}});
  // Another region may be up: its panel opens over that one.
  lobby.launcher.ServersOb->SetParent(&lobby.dialogs);
}

}  // namespace zd::lobby
