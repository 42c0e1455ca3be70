#include <gtest/gtest.h>

#include "common/Keys.h"
#include "common/Tags.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Match.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CharacterController.h"
#include "player/PlayerSettingScriptNow.h"
#include "world/bots/BotWaves.h"

namespace zd {
namespace {

/// One player in the waiting area, and bots that only the test brings.
struct BotBehaviour : testing::Test {
  BotBehaviour() {
    player = GatherOnIsland(rig, 1, [](Client& client) {
      client.prefs.Set(keys::WaitTimeToStartGame, 3600);
      client.prefs.Set(keys::TimeCreateBotFloat, 3600);
    })[0];
  }

  Handle<Object> Summon() {
    Scene& scene = player->client.scene;
    player->client.Get<Network>().InstantiateRoomObject(BotWaves::PlayerNotReal, {2300, 200, -600});
    rig.Step();
    const auto bots = scene.Tagged(tags::kBot);
    EXPECT_EQ(bots.size(), 1u);
    return bots.empty() ? nullptr : bots.front();
  }

  Rig rig{GameCatalog()};
  ScriptedPlayer* player = nullptr;
};

TEST_F(BotBehaviour, DropsFromHighAboveItsPreyAndSetsOffASecondAfterLanding) {
  const Vec3 prey = player->Position();
  const Handle<Object> bot = Summon();
  ASSERT_TRUE(bot);
  const Vec3 from = bot->Position();
  EXPECT_NEAR(from.y, 250, 0.5f) << "it has fallen for one frame";
  for (const float offset : {prey.x - from.x, prey.z - from.z}) {
    EXPECT_GE(offset, 50);
    EXPECT_LE(offset, 99);
  }

  ASSERT_TRUE(rig.RunUntil([&] { return bot->Get<CharacterController>().IsGrounded(); }, 30));
  rig.Run(0.9);
  EXPECT_FALSE(bot->Get<NavAgent>().IsEnabled()) << "it stands for a second after landing";
  rig.Run(0.2);
  EXPECT_TRUE(bot->Get<NavAgent>().IsEnabled());
}

TEST_F(BotBehaviour, OneThatFindsNobodyToHuntRemovesItself) {
  // Stage direction: the only player counts as eliminated.
  player->Avatar().Self().SetTag(tags::kEliminated);
  const Handle<Object> bot = Summon();
  ASSERT_TRUE(bot);
  rig.Run(2.5);
  EXPECT_FALSE(bot);
}

}  // namespace
}  // namespace zd
