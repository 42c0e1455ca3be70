/*
 * Pairs each scene name with the function that fills it, and puts the networked templates beside
 * them in one catalog. The two rooms share a builder and differ in the island tier they pass to
 * it.
 */
#include "content/scenes/GameCatalog.h"

#include "content/avatar/AvatarTemplate.h"
#include "content/bots/BotTemplate.h"
#include "content/scenes/BattleRoyaleScene.h"
#include "content/scenes/HuntersScene.h"
#include "content/scenes/LobbyScene.h"
#include "content/scenes/StartScenes.h"

namespace zd {
namespace {

Catalog MakeCatalog() {
  Catalog catalog;
  // In the order of common/Scenes.h.
  catalog.scenes = {
      {"Start", BuildStartScene},
      {"Lobby", BuildLobbyScene},
      {"Room for 2", [](Scene& scene) { BuildBattleRoyaleScene(scene, IslandTier::Lush); }},
      {"Room for 2 Low", [](Scene& scene) { BuildBattleRoyaleScene(scene, IslandTier::Plain); }},
      {"HuntersMode", BuildHuntersScene},
      {"BackToHuntersMode", BuildBackToHuntersScene},
      {"HomeScreen", BuildHomeScreenScene},
  };
  catalog.templates = {AvatarTemplate(), HunterTemplate(), BotTemplate()};
  return catalog;
}

}  // namespace

// Each call makes a new catalog, so a caller that wants a single one must keep the pointer.
std::shared_ptr<const Catalog> GameCatalog() { return std::make_shared<Catalog>(MakeCatalog()); }

}  // namespace zd
