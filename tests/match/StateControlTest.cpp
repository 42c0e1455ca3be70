/*
 * Plays parts of a match in simulated time and reads the outcome back from the scene: the feed of
 * kills, the map's chunks, the sky and the shrinking zone. The fixture loads the island and takes
 * one step before it looks anything up. A test then calls a script or sets a flag, moves the clock
 * with RunTo and compares. RunTo takes a reading of the client's clock, not a duration, and may
 * pass it by up to one longest frame.
 */
#include <gtest/gtest.h>

#include "common/Scenes.h"
#include "content/island/Skies.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Rig.h"
#include "match/StateControlScript.h"
#include "match/hud/KnockOrEliment.h"
#include "match/scenery/ControlPartTerrien.h"
#include "match/zone/ManaBlue.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/text/Markup.h"
#include "platform/ui/AnchoredRect.h"

namespace zd {
namespace {

/// The island with nobody on it.
struct MatchState : testing::Test {
  MatchState() {
    client.LoadScene(scenes::kIslandPlain);
    rig.Step();
    scene.Find("Launcher")->Destroy();
    state = scene.FindFirst<StateControlScript>();
  }

  /// In long frames.
  void RunTo(double time) {
    while (client.clock.time < time) client.Tick(Clock::kLongestFrame);
  }

  /// From the top down.
  std::vector<std::string> Feed() const {
    // The key is the negated height, because a map runs upward: rows at 30 and 10 get the keys -30
    // and -10, and the higher comes first. Two rows at one height would leave a single line.
    std::map<float, std::string> rows;
    scene.ForEach<KnockOrEliment>([&](const auto& row) {
      rows[-row.Self().template Get<AnchoredRect>().position.y] = PlainText(row.textt->text);
    });
    std::vector<std::string> lines;
    for (const auto& [y, line] : rows) lines.push_back(line);
    return lines;
  }

  Rig rig{GameCatalog()};
  Client& client = rig.AddClient();
  Scene& scene = client.scene;
  StateControlScript* state;
};

using Lines = std::vector<std::string>;

TEST_F(MatchState, TheFeedFillsItsHighestFreeRowAndDropsWhatDoesNotFit) {
  state->OneKillOne("A", "a", true);
  RunTo(2);
  for (const char* killer : {"B", "C", "D", "E"}) state->OneKillOne(killer, "b", false);
  EXPECT_EQ(Feed(), (Lines{"A ELIMINATED a", "B KNOCK OUT b", "C KNOCK OUT b", "D KNOCK OUT b"}));
  // A's row, filled two seconds before the rest, is free again by now while B, C and D still
  // stand, so F lands on top and not at the end. E found all four rows taken and does not turn up
  // later.
  RunTo(4);
  state->OneKillOne("F", "f", true);
  EXPECT_EQ(Feed(), (Lines{"F ELIMINATED f", "B KNOCK OUT b", "C KNOCK OUT b", "D KNOCK OUT b"}));
  RunTo(8);
  state->IsCanNoticeOneKillOne = false;
  state->OneKillOne("G", "g", true);
  EXPECT_EQ(Feed(), Lines{});
}

TEST_F(MatchState, ChunksShowByDistanceButAroundTheAirstripUntilBoarding) {
  constexpr Vec3 kAirstrip{1925, 0, 728};
  Camera::Main(scene)->Self().SetPosition(kAirstrip + kUp * 20.0f);
  // Each chunk by its distance from the airstrip: whether its roads show, and whether they are drawn as from afar.
  const auto chunks = [&] {
    std::map<int, std::pair<bool, bool>> seen;
    scene.ForEach<ControlPartTerrien>([&](const ControlPartTerrien& chunk) {
      const float distance = glm::distance(Flat(chunk.Self().Position()), Flat(kAirstrip));
      const auto& roads = chunk.PartTerrien->Get<MeshRenderer>().materials;
      seen[static_cast<int>(distance)] = {chunk.PartTerrien->IsActiveSelf(), roads == chunk.LowMa};
    });
    return seen;
  };
  const auto check = [&](auto rule) {
    for (const auto& [distance, look] : chunks()) {
      // The camera stands a little above the chunks' middles.
      const bool onEdge =
          std::ranges::any_of(std::array{300, 600, 900}, [&](int edge) { return std::abs(distance - edge) < 3; });
      // Seen from 20 higher up, a chunk 299.5 away on the flat is about 300.2 away, on the other
      // side of the limit, so chunks this near a limit are left out.
      if (!onEdge) {
        EXPECT_EQ(look, rule(distance)) << "at " << distance;
      }
    }
  };
  RunTo(client.clock.time + 6);
  // Those kept for the waiting players are left as they were.
  check([](int distance) { return std::pair(distance <= 900, distance > 900); });

  state->IsHideAll = true;  // Boarding
  RunTo(client.clock.time + 6);
  state->IsHideAll = false;         // The jump
  state->IsCanHidePartsMap = true;  // Landing
  RunTo(client.clock.time + 6);
  // After landing, a chunk at 450 shows its roads but in the far look, and one at 700 is hidden;
  // before boarding both were shown in the near look.
  check([](int distance) { return std::pair(distance <= 600, distance > 300); });
}

TEST_F(MatchState, TheSkyGoesRoundInFourHundredAndThirtySeconds) {
  struct Hour {
    double from;
    const Sky& sky;
    float sun;
  };
  // The last entry is the first one again, 430 s on: 85 + 430 = 515.
  const Hour hours[] = {
      {85, kDuskSky, 0.7f}, {105, kNightSky, 0.5f}, {280, kDuskSky, 0.7f}, {310, kDaySky, 1}, {515, kDuskSky, 0.7f}};
  state->StartChangeSkybox();
  for (const Hour& hour : hours) {
    RunTo(hour.from - 1);
    EXPECT_NE(client.Get<Environment>().sky.zenith, hour.sky.zenith) << hour.from;
    RunTo(hour.from + 1);
    EXPECT_EQ(client.Get<Environment>().sky.zenith, hour.sky.zenith) << hour.from;
    EXPECT_EQ(scene.Find("Sun")->Get<Light>().intensity, hour.sun) << hour.from;
  }
}

TEST_F(MatchState, EachStageOfTheZoneEndsOnTheRingThatAnnouncedIt) {
  ManaBlue& zone = *scene.FindFirst<ManaBlue>();
  zone.StartMoveZone();
  for (const auto& [from, to] : {std::pair(20, 60), {120, 180}, {280, 400}, {520, 580}, {640, 670}}) {
    RunTo(from - 1);
    // Read one second before the shrinking starts, when the ring already has the size that the
    // zone will end on.
    const float before = zone.Self().Scale().x, ring = zone.WhiteWhiteCircle->Scale().x;
    RunTo(from + 1);
    EXPECT_TRUE(zone.Restricting->IsActive()) << from;
    RunTo((from + to) / 2.0);
    // Halfway in time means halfway in size, so the shrinking runs evenly. For the first stage
    // this is the reading at 40 s.
    EXPECT_NEAR(zone.Self().Scale().x, (before + ring) / 2, 6) << from;
    RunTo(to + 1);
    EXPECT_NEAR(zone.Self().Scale().x, ring, 0.1) << from;
  }
  // The last stage comes unannounced to one whose match is over, shrinks for 65 s, and then the zone collapses.
  state->IsCanNoticeZone = false;
  RunTo(699);
  const float before = zone.Self().Scale().x, ring = zone.WhiteWhiteCircle->Scale().x;
  RunTo(701);
  EXPECT_FALSE(zone.Restricting->IsActive());
  RunTo(732.5);
  EXPECT_NEAR(zone.Self().Scale().x, (before + ring) / 2, 6);
  // The 65 s that began at 700 s end at 765 s, so the collapse must fall between this reading and
  // the next.
  RunTo(764);
  EXPECT_GT(zone.Self().Scale().x, ring / 2);
  RunTo(766);
  EXPECT_EQ(zone.Self().Scale(), Vec3(0.1f));
}

}  // namespace

}  // namespace zd
