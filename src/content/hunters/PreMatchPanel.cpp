/*
 * Builds the screen shown before a match: a sheet for each team, the rules between them, a map
 * vote and a way back to the lobby. PlayersUIManager sits on the root and receives handles to the
 * parts it fills, shows and hides, and the buttons call back into it. The vote takes the place of
 * the rules, which a small component hides for as long as the vote is active. A separate relay
 * object, found by its tag, is linked to the same manager.
 */
#include "common/Tags.h"
#include "content/hunters/HuntersScreens.h"
#include "content/hunters/Yards.h"
#include "content/screens/Kit.h"
#include "content/sounds/Sounds.h"
#include "match/hunters/ConvertLikesS.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"

namespace zd {
namespace {

constexpr int kAboveTheHud = 25;

/// Keeps what its object holds out of sight while the vote, which stands in the same place, is shown.
class MakesWayForVote final : public Component {
 public:
  explicit MakesWayForVote(Handle<Object> vote) : vote_(vote) {}
  void LateUpdate() override {
    // The children are switched and not the object itself, so this component stays active and can
    // bring them back once the vote closes.
    for (Object* child : Self().Children()) child->SetActive(!vote_->IsActiveSelf());
  }

 private:
  Handle<Object> vote_;
};

PlayersUIManager::Rows AddTeam(Object& parent, int team) {
  const Color color = team == 1 ? theme::kBlue : theme::kRed;
  // A sheet reaches from 230 to 610 off the middle. The vote is 420 wide and ends at 210, so it
  // fits between the two.
  Object& sheet = kit::Panel(parent, "Team", Centered({380, 400}, {team == 1 ? -420 : 420, -50}));
  kit::Text(kit::Plate(sheet, "Heading", TopStrip(14, 50, 14), theme::Raised(color)).Self(), "Title", Stretch(),
            fmt::format("TEAM {}", team), {26});
  PlayersUIManager::Rows rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Slots are 54 high and 62 apart, so the fifth ends at 78 + 248 + 54 = 380 in a sheet of 400.
    // A sixth would run out of it.
    Object& slot = kit::Plate(sheet, "Slot", TopStrip(78 + 62 * i, 54, 14), theme::kWell).Self();
    // The row starts hidden inside a visible slot, so a place without a player shows as an empty
    // well.
    auto& row = kit::Plate(slot, "Row", Stretch(), theme::kCard).Self().SetActive(false).Add<UIPlayerHuntersMode>();
    kit::Symbol(row.Self(), Icon::Person, Around(anchor::kLeft, {28, 0}, Vec2(30)), color);
    row.NamePlayer = kit::Text(row.Self(), "Name", Inset(54, 4, 96, 4), "", theme::Left(22));
    row.LevelPlayer = kit::Counter(row.Self(), "Level", At(anchor::kRight, {-8, 0}, {82, 36}), Icon::Star);
    rows[i] = row;
  }
  return rows;
}

void AddVote(PlayersUIManager& panel) {
  constexpr const char* kNames[] = {"THE DEPOT", "THE RUINS"};
  // It covers the rules, which would otherwise show through.
  Shape covering = theme::kPanel;
  // The shape is a copy, so making it opaque leaves the theme's own panel as it is.
  covering.color = covering.color.WithAlpha(1);
  Object& vote = kit::Panel(panel.Self(), "VoteUI", Centered({420, 540}, {0, -50}), covering).SetActive(false);
  panel.VoteUI = vote;
  kit::Text(vote, "Title", TopStrip(10, 46), "VOTE FOR A MAP", {26, theme::kGold});
  for (const int map : {1, 2}) {
    // The tiles span 62 to 286 and 298 to 522 of the 540 high panel. `map` is captured by value
    // because the loop variable is gone by the time of a click.
    Button& tile = kit::Tile(vote, fmt::format("Map{}", map), TopStrip(62 + 236 * (map - 1), 224, 18),
                             {kWhite.WithAlpha(0.57f), 14}, [&panel, map] { panel.ChosseMap(map); });
    tile.key = map == 1 ? InputKey::Digit1 : InputKey::Digit2;
    Object& card = kit::Plate(tile.Self(), "Card", Stretch(5), {theme::kNight, 10}).Self();
    kit::Picture(card, "Plan", Inset(8, 8, 8, 48), YardPlan(map));
    kit::Text(card, "Name", BottomStrip(6, 36, 20), kNames[map - 1], theme::Left(22));
    // Maps count from 1 and the array from 0, as with kNames.
    panel.maps[map - 1] = {kit::Counter(card, "Votes", At(anchor::kBottomRight, {-40, 6}, {84, 36}), Icon::Heart),
                           tile.Self().Get<Image>()};
  }
}

void AddWayBack(PlayersUIManager& panel) {
  // The button is made without an action, since the dialog it opens does not exist yet; onClick is
  // set once it does.
  Button& open = kit::IconButton(panel.Self(), "SettingButton", At(anchor::kTopRight, {-14, -14}, Vec2(56)), Icon::Exit,
                                 {}, InputKey::Escape);
  panel.SettingButton = open.Self().SetActive(false);
  const kit::Dialog dialog = kit::Modal(
      panel.Self(), "GoLobbyPanal", {520, 200}, "Back to the lobby?",
      [&panel] { panel.GoLobbyPanal->SetActive(false); }, InputKey::Escape);
  panel.GoLobbyPanal = dialog.root.SetActive(false);
  open.onClick = kit::Show(dialog.root);
  kit::TextButton(dialog.body, "IWantGoLobby", Centered({260, 64}), "Lobby",
                  kit::Invoke(panel, &PlayersUIManager::IWantGoLobby), theme::kRed);
}

}  // namespace

void AddPreMatchPanel(Scene& scene) {
  Object& root = kit::Layer(scene, "CanvasPlayersBeforeMatch", kAboveTheHud).SetTag("CanvasPlayersBeforeMatch");
  auto& panel = root.Add<PlayersUIManager>();
  kit::Panel(root, "Veil", Stretch(), {theme::kNight.WithAlpha(0.35f)});
  kit::Text(root, "Title", Centered({800, 70}, {0, 290}), "VOREZOD URED", theme::Outlined(54, theme::kGold));
  panel.TextShow = kit::Text(root, "TextShow", Centered({800, 44}, {0, 215}), "", theme::Outlined(30));
  Object& intro = kit::Group(root, "Intro");
  kit::Text(intro, "Versus", Centered({200, 90}, {0, 30}), "VS", theme::Outlined(80));
  kit::Text(intro, "Rules", Centered({380, 150}, {0, -110}),
            "One team hunts, the other hides. Roles swap every minute. Best of three rounds wins.",
            theme::Paragraph(22));
  panel.teamRows = {AddTeam(root, 1), AddTeam(root, 2)};
  panel.ClickForMap = root.Add<AudioSource>(SoundOf(Sfx::Click));
  panel.ClickForMap->positional = false;
  AddVote(panel);
  // Has to follow AddVote, which sets the VoteUI handle that is passed on here.
  intro.Add<MakesWayForVote>(panel.VoteUI);
  AddWayBack(panel);
  scene.Create("ConvertLikes").SetTag(tags::kVoteRelay).Add<ConvertLikesS>().CanvisBeforeStart = panel;
}

}  // namespace zd
