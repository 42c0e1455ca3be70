/*
 * Assembles the battle royale scene in one pass. The island comes first because its objects are
 * needed by the match content and, at the end, by the match manager.
 */
#include "content/scenes/BattleRoyaleScene.h"

#include "common/Expansion.h"
#include "content/avatar/AvatarTemplate.h"
#include "content/combat/Pickups.h"
#include "content/island/Crowd.h"
#include "content/match/MatchContent.h"
#include "content/scenes/MatchScene.h"
#include "match/ManagGame.h"
#include "platform/navigation/NavSurface.h"
#include "platform/scene/Client.h"

namespace zd {

void BuildBattleRoyaleScene(Scene& scene, IslandTier tier) {
  const IslandObjects island = BuildIsland(scene, tier);
  AddBattleRoyale(scene, island);
  AddIslandLoot(scene);
  // Without a navigation mesh in Expansion, no navigation object is made.
  if (const NavMeshRef& mesh = scene.GetClient().Get<Expansion>().islandMesh)
    scene.Create("Navigation").Add<NavSurface>(mesh);
  AddCrowd(scene);
  const MatchScene match = BuildMatchScene(scene, AvatarTemplate().name, false);
  // BuildMatchScene makes the manager, so the sun can be handed over only now.
  match.manager.DiretcLight1 = island.sun;
  match.camera.SetPosition({1925, -8, 770}).SetRotation(Euler(0, 180, 0));
}

}  // namespace zd
