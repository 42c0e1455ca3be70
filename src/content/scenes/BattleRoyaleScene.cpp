#include "content/scenes/BattleRoyaleScene.h"

#include "content/avatar/AvatarTemplate.h"
#include "content/combat/Pickups.h"
#include "content/match/MatchContent.h"
#include "content/scenes/MatchScene.h"

namespace zd {

void BuildBattleRoyaleScene(Scene& scene, IslandTier tier) {
  AddBattleRoyale(scene, BuildIsland(scene, tier));
  AddIslandLoot(scene);
  const MatchScene match = BuildMatchScene(scene, AvatarTemplate().name, false);
  match.camera.SetPosition({1925, -8, 770}).SetRotation(Euler(0, 180, 0));
}

}  // namespace zd
