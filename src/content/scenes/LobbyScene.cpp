/*
 * Builds the lobby in two stages. It first creates the main components and gathers references to
 * them in one Lobby value, then passes that value to the functions that add the controls, shops,
 * chat and pages. Introduce links the components to each other before those functions run.
 * Localize comes last, when the screens have been added under the object it is given.
 */
#include "content/scenes/LobbyScene.h"

#include "common/Tags.h"
#include "content/lobby/Lobby.h"
#include "content/screens/Translations.h"
#include "content/social/SocialScreens.h"
#include "content/sounds/Sounds.h"
#include "frontend/screens/SmallScreens.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Ui.h"
#include "world/NameScript.h"

namespace zd {
namespace {

// One source without a position serves the whole Ui. The callback goes through Invoke, so a click
// after the source is gone does nothing.
AudioSource& AddClick(Scene& scene) {
  auto& click = scene.Create("Click").Add<AudioSource>(SoundOf(Sfx::Click));
  click.positional = false;
  scene.GetClient().Get<Ui>().onAnyClick = kit::Invoke(click, &AudioSource::Play);
  return click;
}

/// Quiet enough to talk over; it stops once a room is joined.
Object& AddMusic(Scene& scene) {
  constexpr float kVolume = 0.3f;
  auto& music = scene.Create("MusicPlay").Add<AudioSource>(SoundOf(Sfx::DanceSwing));
  music.positional = false;
  music.loop = music.playOnEnable = true;
  music.volume = kVolume;
  return music.Self();
}

// The members of Lobby are references, so their objects can be changed through a const Lobby.
void Introduce(const Lobby& lobby) {
  lobby.startUp.HS = lobby.home;
  lobby.startUp.LauncherObject = lobby.launcher.Self();
  lobby.startUp.NS = lobby.scene.Create("NamePlayers").SetTag(tags::kBotNames).Add<NameScript>();
  // This hands over a name and a function that sets a marker up, not an object of this scene.
  lobby.startUp.IsThereInfoOb = {"IsThereInfo",
                                 [](Object& marker) { marker.SetTag(tags::kStartUpMarker).Add<IsThereInfo>(); }};
  lobby.home.lobbyPlayer = lobby.character;
  lobby.home.sourceclick = lobby.character.clicksounds = lobby.click;
  lobby.character.controlpanel = lobby.launcher.controlPanel = lobby.controls;
  lobby.character.cameralobby = lobby.launcher.cameralobby = lobby.camera;
  lobby.launcher.CanvesHome = lobby.canvas;
  lobby.launcher.PlayerHOME = lobby.launcher.ChrusLobbyHome = lobby.stage;
  // A lookup by name needs the object to exist already; BuildLobbyScene adds the scenery before it
  // comes here.
  lobby.launcher.lobbyWhere = lobby.scene.Find("Scenery");
  lobby.launcher.MusicPlay = AddMusic(lobby.scene);
}

}  // namespace

void BuildLobbyScene(Scene& scene) {
  scene.Create("AppFPS").Add<AppFPS>();
  Object& camera = lobby::AddScenery(scene);
  Object& stage = lobby::AddStage(scene);
  Object& screens = scene.Create("Screens");
  Object& canvas = kit::Layer(screens, "CanvesHome");
  Object& controls = kit::Group(canvas, "ControlPanel");
  // The initialisers run in the order written. The launcher's object is made inactive before its
  // component is added, and its fields are filled in afterwards by Introduce.
  const Lobby lobby{
      .scene = scene,
      .launcher = scene.Create("Launcher").SetActive(false).Add<Launcher>(),
      .startUp = scene.Create("StartScaneSetting").Add<StartScaneSetting>(),
      .home = scene.Create("LobbyHomeSc").Add<LobbyHomeSc>(),
      .character = lobby::AddFigure(stage, "Character", lobby::kAloneSpot),
      .click = AddClick(scene),
      .camera = camera,
      .stage = stage,
      .screens = screens,
      .canvas = canvas,
      .controls = controls,
      .sideButtons = kit::Column(controls, "SideButtons", At(anchor::kTopLeft, {24, -130}, {68, 380}), 14),
      .dialogs = kit::Layer(screens, "Dialogs", lobby::kDialogOrder),
  };
  Introduce(lobby);
  lobby::AddHomeControls(lobby);
  lobby::AddMatchmaking(lobby);
  lobby::AddShops(lobby);
  Object& services = scene.Create("SocialServices");
  // The party needs what AddFriends returns, so the friends are built first although they stand
  // inside the call.
  lobby::AddParty(lobby, services, lobby::AddFriends(lobby, services));
  lobby::AddChat(lobby, services);
  lobby::AddTopFive(lobby, services);
  lobby::AddPages(lobby);
  lobby::AddStartUpScreens(lobby);
  Localize(screens);
}

}  // namespace zd
