/*
 * Builds the marks that tell squad mates apart: name rows and a join form on the canvas, numbered
 * badges, and arrows in two forms. AddSquadDisplay makes the rows and the form at once, but for
 * the badges and arrows it only stores a name with a builder function in the display. All of them
 * use the same row index, which picks the colour and the array slot, so one mate keeps one colour
 * throughout. Nearly everything starts inactive.
 */
#include "common/Layers.h"
#include "content/match/Chart.h"
#include "content/match/MatchContent.h"
#include "content/screens/Kit.h"
#include "match/hud/ArrowFriendsSc.h"
#include "match/hud/TextWor.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

// Indexed by squad row, so it needs one colour for each of the kSquadSize places.
constexpr Color kMateColors[tags::kSquadSize] = {Rgb(0xf2c81e), Rgb(0xf5821f), Rgb(0x3399f0), Rgb(0x48c45f)};

Object& AddBadge(Object& parent, int row, const Placement& where) {
  Object& badge = kit::Plate(parent, "Badge", where, {kMateColors[row], theme::kRound, 0.85f, 2, kWhite}).Self();
  kit::Text(badge, "Number", Stretch(), std::to_string(row + 1), theme::Outlined(where.size.y * 0.6f));
  return badge;
}

void BuildNumber(Object& root) {
  auto& number = root.Add<TextWor>();
  Object& layer = kit::Layer(root, "Markers", -2);
  for (int row = 0; row < tags::kSquadSize; ++row) {
    number.markers[row] = AddBadge(layer, row, Centered(Vec2(28))).SetActive(false).Get<AnchoredRect>();
  }
}

MeshRef BuildArrowhead() {
  MeshBuilder mesh;
  // The black triangle is larger and lies one unit lower, so it shows as a rim. The white one
  // takes the tint of the material, while black stays black under any tint.
  mesh.Paint(kBlack).Triangle({0, 0, 27}, {19, 0, -18}, {-19, 0, -18});
  return mesh.Paint(kWhite).Triangle({0, 1, 19}, {14, 1, -15}, {-14, 1, -15}).Build();
}

void BuildArrows(Object& root) {
  static const MeshRef kArrowhead = BuildArrowhead();
  auto& arrows = root.Add<ArrowFriendsSc>();
  for (int row = 0; row < tags::kSquadSize; ++row) {
    Object& mini = root.AddChild("MiniArrow").SetLayer(layers::kMapMarks).SetActive(false);
    const MaterialRef paint = MakeMaterial({.color = kMateColors[row], .shading = Material::Shading::Unlit});
    mini.Add<MeshRenderer>(kArrowhead, paint).castsShadow = false;
    arrows.MiniArrow[row] = mini;
    arrows.BigArrow[row] = root.AddChild("BigArrow").SetActive(false);
    arrows.BigArrow[row]->Add<ChartPin>(IconTexture(Icon::Pointer), kMateColors[row], 16.0f);
  }
}

/// Where a player who looks for a squad can name a friend in the room, and take a place beside him.
void AddJoinFriend(Squad& squad, Object& layer) {
  // On a panel of its own, as a field straight over a bright sky is hard to read.
  Shape sheet = theme::kPanel;
  sheet.radius = 16;
  // The squad table starts at -68 and is 128 high, so it ends at -196, and this panel follows at
  // -200.
  Object& backing = kit::Panel(layer, "JoinFriendPanel", At(anchor::kTopLeft, {14, -200}, {316, 60}), sheet);
  Object& panel = kit::Row(backing, "Row", Stretch(8), 6);
  squad.FriendName = kit::Field(panel, "FriendName", Centered({200, 44}), "Friend's name");
  squad.FriendName->fontSize = 18;
  // Enter and the button run the same join. Both callbacks hold the squad by reference, so it must
  // outlive these controls.
  squad.FriendName->onSubmit = [&squad] { squad.JoinNamedFriend(); };
  kit::TextButton(panel, "JoinFriendButton", Centered({94, 44}), "JOIN", [&squad] { squad.JoinNamedFriend(); });
  squad.JoinFriendPanel = backing.SetActive(false);
}

}  // namespace

void AddSquadDisplay(PlayerSettingScriptNow& avatar) {
  SquadDisplay& display = avatar.squadDisplay;
  Object& table =
      kit::Column(*avatar.hud.CanvasTextsAndBloodEffect, "SquadTable", At(anchor::kTopLeft, {14, -68}, {200, 128}), 4);
  for (int row = 0; row < tags::kSquadSize; ++row) {
    Object& line = kit::Plate(table, "SquadRow", Centered({200, 28}), {theme::kGlass.color, theme::kRound}).Self();
    AddBadge(line, row, At(anchor::kLeft, {2, 0}, Vec2(24)));
    display.PlayersFriends[row] = kit::Text(line, "Name", Inset(34, 2, 10, 2), "", theme::Nickname(theme::Left(16)));
    display.tableFriends[row] = line.SetActive(false);
  }
  AddJoinFriend(avatar.squad, *avatar.hud.CanvasTextsAndBloodEffect);
  display.NumberUIFriendObject = {"NumberFriendPlayer", BuildNumber};
  display.ArrowFriends = {"ArrowFriends", BuildArrows};
}

}  // namespace zd
