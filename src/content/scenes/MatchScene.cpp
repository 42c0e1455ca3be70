#include "content/scenes/MatchScene.h"

#include "common/Layers.h"
#include "common/Tags.h"
#include "match/ManagGame.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/camera/CameraFollow.h"

namespace zd {
namespace {

/// Joins the one public room, and then switches the manager on.
class QuickJoin final : public NetworkComponent {
 public:
  explicit QuickJoin(Object& manager) : manager_(manager) {}

  void Start() override {
    Net().Listen(*this);
    Net().SetNickname(GetClient().prefs.Get(Key<std::string>{"PlayerName"}, "Player") + " ");
    Net().Connect("5");
  }
  void OnConnectedToMaster() override { Net().JoinOrCreateRoom("Island- Battle Royale", {.maxPlayers = 24}); }
  void OnJoinedRoom() override { manager_->SetActive(true); }

 private:
  Handle<Object> manager_;
};

}  // namespace

MatchScene BuildMatchScene(Scene& scene, std::string avatarTemplate, bool huntersMode) {
  Object& camera = scene.Create("Main Camera").SetTag(tags::kMainCamera);
  camera.Add<Camera>().layerMask = layers::kPlayerView;
  camera.Add<AudioListener>();
  camera.Add<CameraFollow>();

  scene.Create("CenterPlayersInMatch").SetTag(tags::kRegistry).Add<CenterPlayersInMatchScript>();

  auto& manager = scene.Create("ManagGame").SetActive(false).Add<ManagGame>();
  manager.avatarTemplate = std::move(avatarTemplate);
  manager.IsHuntersMode = huntersMode;
  scene.Create("QuickJoin").Add<QuickJoin>(manager.Self());
  return {camera, manager};
}

}  // namespace zd
