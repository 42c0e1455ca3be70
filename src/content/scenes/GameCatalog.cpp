#include "content/scenes/GameCatalog.h"

#include "common/Scenes.h"
#include "content/avatar/AvatarTemplate.h"
#include "content/scenes/BattleRoyaleScene.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

void GoToIsland(Scene& scene) { scene.GetClient().LoadScene(scenes::kIslandLush); }

Catalog MakeCatalog() {
  Catalog catalog;
  // In the order of common/Scenes.h.
  catalog.scenes = {
      {"Start", GoToIsland},
      {"Lobby", GoToIsland},
      {"Room for 2", [](Scene& scene) { BuildBattleRoyaleScene(scene, IslandTier::Lush); }},
      {"Room for 2 Low", [](Scene& scene) { BuildBattleRoyaleScene(scene, IslandTier::Plain); }},
  };
  catalog.templates = {AvatarTemplate()};
  return catalog;
}

}  // namespace

std::shared_ptr<const Catalog> GameCatalog() { return std::make_shared<Catalog>(MakeCatalog()); }

}  // namespace zd
