/*
 * Creates what both modes need before their own content: the camera, the registry, the relays, the
 * manager, the launcher with its waiting screen, and the adverts. The mode flag goes to the
 * manager and to StaFx, and also picks the night or the day backdrop. The caller gets the camera
 * and the manager back to place and wire further.
 */
#include "content/scenes/MatchScene.h"

#include "common/Layers.h"
#include "common/SceneViews.h"
#include "common/Tags.h"
#include "content/combat/Effects.h"
#include "content/match/MatchContent.h"
#include "content/scenes/StartScenes.h"
#include "content/screens/Backdrops.h"
#include "frontend/ads/AdsVexolInPlayer.h"
#include "frontend/ads/RewardedVideo.h"
#include "lobby/Launcher.h"
#include "match/ManagGame.h"
#include "match/StaFx.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/camera/CameraFollow.h"

namespace zd {
namespace {

VideoAdsScript& AddAdverts(Scene& scene) {
  Object& adverts = scene.Create("AdsObject");
  adverts.Add<AdsVexolInPlayer>().leaveMatch = [&scene] {
    // The manager is looked up when the callback runs, so leaving does nothing if there is none at
    // that moment.
    if (ManagGame* manager = ManagGame::Instance(scene)) manager->LeaveRoomInGame();
  };
  adverts.Add<adsVexolVideo>();
  auto& video = scene.Create("VideoAds").Add<VideoAdsScript>();
  // With adverts off no timer is set, but the script exists either way, so the manager's reference
  // to it can be filled.
  if (AdvertsAreOn(scene.GetClient()))
    video.timers.After(10, "StartGetVideosAda", [&video] { video.StartGetVideosAda(); });
  return video;
}

}  // namespace

MatchScene BuildMatchScene(Scene& scene, std::string avatarTemplate, bool huntersMode) {
  Object& camera = scene.Create("Main Camera").SetTag(tags::kMainCamera);
  camera.Add<Camera>().layerMask = layers::kPlayerView;
  camera.Add<AudioListener>();
  camera.Add<CameraFollow>();
  AddSpectating(camera);

  scene.Create("CenterPlayersInMatch").SetTag(tags::kRegistry).Add<CenterPlayersInMatchScript>();
  AddEffectsRelays(scene);
  Object& relay = scene.Create("StaFx");
  relay.Add<NetworkView>(views::kMatchRelay);
  relay.Add<StaFx>().IsHuntersMode = huntersMode;

  // The object is inactive before the component is added, and its fields are set while it is in
  // that state.
  auto& manager = scene.Create("ManagGame").SetActive(false).Add<ManagGame>();
  manager.avatarTemplate = std::move(avatarTemplate);
  manager.IsHuntersMode = huntersMode;
  AddManagersResults(manager);
  auto& launcher = scene.Create("Launcher").Add<Launcher>();
  launcher.gamemanag = manager.Self();
  launcher.MustDeleteWhenJoinRoom = {AddWaitingScreen(scene, huntersMode ? kit::kNightBackdrop : kit::kDayBackdrop)};
  manager.VideoAdOb = AddAdverts(scene);
  return {camera, manager};
}

}  // namespace zd
