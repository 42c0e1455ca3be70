#include <gtest/gtest.h>

#include "common/Keys.h"
#include "common/Tags.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Skirmish.h"
#include "player/PlayerSettingScriptNow.h"
#include "world/bots/BotWaves.h"

namespace zd {
namespace {

TEST(BotWaves, BringFewerBotsTheMoreThereAre) {
  struct Case {
    int players, bots, roll, comes;
  };
  for (const Case c : {Case{0, 0, 2, 0},
                       {1, 0, 0, 1},
                       {1, 0, 2, 2},
                       {1, 1, 2, 0},
                       {2, 0, 2, 2},
                       {2, 0, 9, 3},
                       {4, 1, 9, 2},
                       {5, 0, 9, 2},
                       {5, 2, 0, 0},
                       {7, 2, 0, 2},
                       {24, 0, 9, 4},
                       {24, 3, 0, 0}}) {
    EXPECT_EQ(BotWaves::WaveSize(c.players, c.bots, c.roll), c.comes) << c.players << " players, " << c.bots << " bots";
  }
}

TEST(BotWaves, TheFirstComesFifteenToSixtySecondsAfterTheScheduleStartsAndNoneWhileFewerThanFourAreAlive) {
  std::vector<double> firstWaves;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    Rig rig{GameCatalog(), {.seed = seed}};
    ScriptedPlayer& me = *StartSkirmish(rig, 1)[0];
    PlayerSettingScriptNow& avatar = me.Avatar();
    // Stage directions: the made-up players stand still at three, so that four are alive with him; in the first run
    // at two. The schedule starts now, as at a landing with no delay before it.
    avatar.timers.Cancel("Every8SecTwo");
    const bool tooFew = seed == 1;
    avatar.population.FaIntPlay = tooFew ? 2 : 3;
    me.client.prefs.Set(keys::TimeCreateBotFloat, 0.0f);
    avatar.botWaves.OnLanded();
    const double from = rig.Now();
    const auto botsCame = [&] { return !me.client.scene.Tagged(tags::kBot).empty(); };
    if (tooFew) {
      EXPECT_FALSE(rig.RunUntil(botsCame, 61));
      // With a fourth alive, the next wave of the schedule brings them, 100 to 130 s after the first.
      avatar.population.FaIntPlay = 3;
      EXPECT_TRUE(rig.RunUntil(botsCame, 130));
      continue;
    }
    ASSERT_TRUE(rig.RunUntil(botsCame, 61));
    firstWaves.push_back(rig.Now() - from);
  }
  const auto [earliest, latest] = std::ranges::minmax(firstWaves);
  EXPECT_GE(earliest, 15);
  EXPECT_LE(latest, 60 + 2 * Rig::kFrameSeconds);
  // Spread over the whole range.
  EXPECT_LT(earliest, 20);
  EXPECT_GT(latest, 55);
}

}  // namespace
}  // namespace zd
