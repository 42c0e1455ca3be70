/*
 * Builds the party's side of the lobby: a figure, name plate and touch area for each slot, the
 * plate for a player alone, the signs that replace the start button, and the panel for incoming
 * requests. AddParty stores these in LobbyPlayersInLobbyMaster and LobbySystemManager, then
 * Connect hooks both to the launcher and the lobby through callbacks. Plates and touch areas are
 * flat objects placed over the 3D stage, so their positions are computed through the camera.
 */
#include "content/screens/Kit.h"
#include "content/social/SocialScreens.h"
#include "lobby/party/ConvertRequsetJoinLobby.h"
#include "lobby/party/LobbyPlayersInLobbyMaster.h"
#include "lobby/party/LobbySystemManager.h"
#include "lobby/party/RequestPanal.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace zd::lobby {
namespace {

using Slots = LobbyPlayersInLobbyMaster;

constexpr float kUnderTheFeet = -0.35f;

/// Where a point above a place on the stage shows, in canvas units from the middle of the screen.
Vec2 OnScreen(const Lobby& lobby, Vec3 spot, float height) {
  const Camera& camera = lobby.camera.Get<Camera>();
  const Vec2 pixels = camera.WorldToScreen(lobby.stage.TransformPoint(spot) + kUp * height);
  // Moves the origin to the middle of the picture, then scales pixels to canvas units. Both axes
  // use the ratio of the heights, which keeps proportions on a screen of any shape: a point a
  // quarter of the picture's height from the middle lands a quarter of the reference height from
  // it. The result is taken once, while building, so camera and stage must already be in place.
  return (pixels - camera.PictureSize() / 2.0f) * Canvas::kReferenceSize.y / camera.PictureSize().y;
}

Slots::NamePlate AddNamePlate(Object& parent, Vec2 position) {
  Object& panel =
      kit::Plate(parent, "NamePlate", Centered({164, 34}, position), {theme::kNight.WithAlpha(0.72f), theme::kRound})
          .Self();
  const auto lamp = [&](Color color) -> Object& {
    return kit::Plate(panel, "Lamp", Around(anchor::kLeft, {18, 0}, Vec2(13)), {color, theme::kRound}).Self();
  };
  // The two lamps have the same place and size, so no more than one can be seen at a time. The
  // plate stays hidden until a script shows it.
  return {panel.SetActive(false), lamp(theme::kGreen), lamp(theme::kRed),
          kit::Text(panel, "Name", Inset(32, 2, 12, 2), "", theme::Nickname({18}))};
}

Slots::Slot AddSlot(const Lobby& lobby, Object& figures, Object& labels, int index) {
  const Vec3 spot = kPartySpots[index];
  Slots::Slot slot{AddFigure(figures, fmt::format("Player{}", index + 1), spot),
                   AddNamePlate(labels, OnScreen(lobby, spot, kUnderTheFeet))};
  slot.character->Self().SetActive(false);
  Object& mark =
      kit::Plate(*slot.plate.panel, "InMatch", At(anchor::kBottom, {0, 38}, {110, 24}), {theme::kRed, theme::kRound})
          .Self();
  kit::Text(mark, "Caption", Stretch(), "In Match", {15});
  slot.inMatch = mark.SetActive(false);
  Object& target =
      kit::Group(labels, fmt::format("TouchPlayer{}", index + 1), Centered({150, 320}, OnScreen(lobby, spot, 2.8f)))
          .SetActive(false);
  slot.touch = target.Add<ClickOnPlayerLobby>();
  slot.touch->Table = PlayerPopup();
  target.Add<Button>(kit::Invoke(*slot.touch, &ClickOnPlayerLobby::ClickonMe));
  return slot;
}

/// A member sees one of these in place of the start button.
Object& AddStatus(Object& start, const char* caption, Color color) {
  // Made beside the start button with that button's own rectangle, so it covers the same spot when
  // shown.
  Object& status = kit::Panel(*start.Parent(), "PartyStatus", start.Get<AnchoredRect>(), theme::Raised(color, 22));
  kit::Text(status, "Caption", Stretch(16), caption, theme::Outlined(44));
  return status.SetActive(false);
}

void BuildRequestPanel(Object& root) {
  root.Add<AnchoredRect>(Centered({560, 92}, {0, -168}));
  root.Add<Image>(theme::kPanel).blocksPointer = true;
  auto& panel = root.Add<RequestPanal>();
  kit::Symbol(root, Icon::Friends, Around(anchor::kLeft, {46, 0}, Vec2(48)), theme::kGold);
  panel.NameText = kit::Text(root, "NameText", Inset(86, 8, 170, 8), "", theme::Left(26));
  kit::IconButton(root, "AcceptReq", At(anchor::kRight, {-92, 0}, Vec2(64)), Icon::Tick,
                  kit::Invoke(panel, &RequestPanal::AcceptReq), InputKey::None, theme::Raised(theme::kGreen));
  kit::IconButton(root, "RejetReq", At(anchor::kRight, {-16, 0}, Vec2(64)), Icon::Close,
                  kit::Invoke(panel, &RequestPanal::RejetReq), InputKey::None, theme::Raised(theme::kRed));
}

/// The lobby's other scripts know the party only through these.
void Connect(const Lobby& lobby, LobbySystemManager& party, Slots& slots) {
  using Role = Launcher::PartyRole;
  // Reads the flags at each call, so the launcher gets the current role. IsMaster is tested first:
  // IsMasterLonly counts only for a master, and a master who is not alone is the Leader.
  lobby.launcher.partyRole = [&slots] {
    return !slots.IsMaster ? Role::Member : slots.IsMasterLonly ? Role::Alone : Role::Leader;
  };
  lobby.startUp.startParty = kit::Invoke(party, &LobbySystemManager::GoooRunLobbySystem);
  // Turning back to the home page calls IExited, and turning to another page calls IEntered.
  lobby.character.onPageTurned = [&party](bool home) { home ? party.IExited() : party.IEntered(); };
  lobby.character.onSkinUsed = [&party](int skin) { party.ChangeCloth(skin); };
}

}  // namespace

// Needs the lobby's controls to exist already, since the start button is found by name and
// dereferenced, and the friends manager, which is linked with the party in both directions. Each
// slot takes its place from kPartySpots by index, so that table must have at least as many places
// as there are slots.
void AddParty(const Lobby& lobby, Object& services, FriendsManager& friends) {
  auto& party = services.Add<LobbySystemManager>();
  auto& slots = services.Add<Slots>();
  Object& figures = lobby.stage.AddChild("AllPlayersLobbyOb");
  // Under the home canvas, so that the chat and the pages which hide it take the names along.
  Object& names = kit::Layer(lobby.canvas, "AllPlayersNames", -1);
  Object& labels = kit::Group(names, "UiPlayers");
  for (std::size_t i = 0; i < slots.slots.size(); ++i) slots.slots[i] = AddSlot(lobby, figures, labels, i);
  slots.lonePlate = AddNamePlate(labels, OnScreen(lobby, kAloneSpot, kUnderTheFeet));

  Object& start = *lobby.controls.FindChild("Start");
  slots.RealStartButtin = start;
  slots.ReadyButtin = AddStatus(start, "READY", theme::kGreen);
  slots.ConnectionButton = AddStatus(start, "Connecting..", theme::kSlate);
  slots.SoloButtin = lobby.controls.FindChild("Solo");
  slots.SquadButtin = lobby.controls.FindChild("Squad");
  slots.RoomsButtin = lobby.controls.FindChild("Rooms");

  party.AllPlayersLobbyOb = figures;
  party.AllPlayersNames = names;
  party.RealPlayerInLobby = lobby.character;
  party.Click = lobby.click;
  party.RequsetPanalOb = {"RequestPanal", BuildRequestPanel};
  party.WhereReqestPanalGo = kit::Layer(lobby.screens, "Notices", kDialogOrder + 1).SetTag("WhereNotich");

  auto& asker = services.SetTag("ConvertRequestJoin").Add<ConvertRequsetJoinLobby>();
  asker.FriendManagerob = friends;
  asker.LobbySystemOb = party;
  asker.UiPlayers = labels;
  friends.party = slots;
  Connect(lobby, party, slots);
}

}  // namespace zd::lobby
