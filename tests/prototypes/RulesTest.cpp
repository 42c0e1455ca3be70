/*
 * Runs the grid and squad rules in a bare client, with no network and at most one tick.
 */
#include <gtest/gtest.h>

#include "common/Tags.h"
#include "platform/scene/Client.h"
#include "prototypes/GridBuilder.h"
#include "prototypes/SquadChoosers.h"

namespace zd {
namespace {

TEST(GridBuilder, SnapsHalvesToEvenCellsAndYawsToQuarterTurns) {
  Client client;
  auto& grid = client.scene.Create("Grid", {10, 0, 0}).Add<Grid>();
  grid.size = Vec3(4);
  // From the grid's origin the point lies (2, 6, 10) away, or (0.5, 1.5, 2.5) cells. Halves go to
  // the even cell, giving (0, 2, 2) cells and so (10, 8, 8).
  EXPECT_EQ(grid.GetNearestPointOnGrid({12, 6, 10}), Vec3(10, 8, 8));
  constexpr int kPrevious = 180;
  // A yaw halfway between two turns takes the lower one; past 315 the previous turn stays.
  for (const auto& [yaw, turn] :
       {std::pair{0.0f, 0}, {45, 0}, {45.01f, 90}, {225, 180}, {315, 270}, {330, kPrevious}}) {
    EXPECT_EQ(StructurePlacer::QuarterTurn(yaw, kPrevious), turn) << yaw;
  }
}

TEST(SquadChoosers, JoinTheSmallestSquad) {
  struct Case {
    std::array<int, 6> others;
    std::string ownTag, rechecked, once;
  };
  // Ties go to the lowest number. In the third case the chooser's own tag brings Squad2 to four,
  // level with the others.
  for (const Case& c : {Case{{}, "", "Squad1", "Squad1"},
                        {{2, 1, 1, 3, 0, 0}, "", "Squad5", "Squad5"},
                        {{4, 3, 4, 4, 4, 4}, "Squad2", "Squad2", "Squad1"},
                        {{4, 4, 4, 4, 4, 4}, "", "Squad1", "Squad1"}}) {
    for (const bool rechecks : {true, false}) {
      Client client;
      for (int squad = 0; squad < 6; ++squad) {
        for (int i = 0; i < c.others[squad]; ++i) client.scene.Create("Other").SetTag(tags::Squad(squad + 1));
      }
      Object& chooser = client.scene.Create("Chooser").SetTag(c.ownTag);
      // The casts give both branches one type, which the conditional needs.
      rechecks ? void(chooser.Add<TeamNow>()) : void(chooser.Add<ChooseteamTest>());
      client.Tick(0.02f);
      EXPECT_EQ(chooser.Tag(), rechecks ? c.rechecked : c.once);
      EXPECT_EQ(chooser.Name(), rechecks ? c.rechecked : "Chooser");
    }
  }
}

}  // namespace
}  // namespace zd
