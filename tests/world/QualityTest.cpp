#include <gtest/gtest.h>

#include "common/Keys.h"
#include "common/Tags.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Match.h"
#include "platform/render/Terrain.h"

namespace zd {
namespace {

/// As the painter decides it: a terrain that is not running draws nothing, and one running draws its plants only
/// when it is asked to.
bool DrawsPlants(const Terrain& terrain) { return terrain.IsRunning() && terrain.drawTreesAndFoliage; }

TEST(Quality, TheLowestLeavesOutTheIslandsPlantsAndKeepsItsGround) {
  Rig rig{GameCatalog()};
  // He chose the lowest before the match.
  ScriptedPlayer& me = *GatherOnIsland(rig, 1, [](Client& client) { client.prefs.Set(keys::Quality, "Low"); }).front();
  const Object& island = *me.client.scene.FindWithTag(tags::kTerrain);
  const Terrain &plants = island.Get<Terrain>(), &ground = island.FindChild("Ground")->Get<Terrain>();
  ASSERT_TRUE(rig.RunUntil([&] { return !DrawsPlants(plants); }, 3)) << "the stored level, 2 s after set-up";
  EXPECT_TRUE(ground.IsRunning());

  me.Tap("SettingButtonn");
  rig.Run(0.1);
  for (const auto& [choice, drawn] : {std::pair{"Qualitymedim", true}, {"Qualityhigh", true}, {"Qualitylow", false}}) {
    me.Tap(choice);
    rig.Run(0.1);
    EXPECT_EQ(DrawsPlants(plants), drawn) << choice;
    EXPECT_TRUE(ground.IsRunning()) << choice;
  }
}

}  // namespace
}  // namespace zd
