#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zd
