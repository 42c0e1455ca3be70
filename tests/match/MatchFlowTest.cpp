/*
 * Plays matches on scripted clients sharing one simulated clock, and checks what players see,
 * where they are and when each phase begins. Most tests gather players on the island with chosen
 * preferences, let the clock run until a state flag turns true, then read the avatar's parts, the
 * scene or the stored preferences. The usual path is waiting, the count, the aeroplane, the fall,
 * the glider, the landing, the zone and the results. Time moves only while the rig runs, so state
 * set between two runs takes effect together. Tests concerned with the island raise the waiting
 * time to keep the match from starting under them.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/Profile.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Home.h"
#include "harness/Match.h"
#include "harness/Royale.h"
#include "match/ManagGame.h"
#include "match/ResultsSheet.h"
#include "match/hud/KnockOrEliment.h"
#include "match/hud/SetNamePlayerISaw.h"
#include "match/zone/FxActiveBlueMap.h"
#include "match/zone/ManaBlue.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/ui/Label.h"
#include "player/AnPlayer.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/CameraFollow.h"
#include "player/camera/CubeForCamera.h"
#include "world/NameScript.h"

namespace zd {
namespace {

struct MatchFlow : testing::Test {
  // The shared values are written first and prepare runs last, so a test's own value wins:
  // WaitTimeToStartGame is 5 unless prepare sets, say, 600. A second call adds more clients to the
  // same rig, which is how the Europe test brings in a late arrival.
  std::vector<ScriptedPlayer*> Gather(int count, const std::function<void(Prefs&)>& prepare = {}) {
    return GatherOnIsland(rig, count, [&](Client& client) {
      client.prefs.Set(keys::WaitTimeToStartGame, 5);
      client.prefs.Set(keys::TimeCreateBotFloat, 3600);
      client.prefs.Set(keys::ModeGame, "Solo");
      if (prepare) prepare(client.prefs);
    });
  }

  // Takes the flag by reference and reads it again while time runs. Pass a member that stays alive
  // and changes in place; a computed value would be frozen at the moment of the call.
  void Await(const bool& flag, double seconds) {
    rig.Await(
        "the next phase", [&] { return flag; }, seconds);
  }

  /// Players who have jumped at the first chance and landed.
  std::vector<ScriptedPlayer*> Land(int count, const std::function<void(Prefs&)>& prepare = {}) {
    const auto players = Gather(count, prepare);
    for (ScriptedPlayer* player : players) Press(rig, *player, "JumpButton");
    // Waiting is a separate loop so that all have jumped before time is spent on a landing.
    // StopSendYourClother serves throughout these tests as the sign that a player is down. The 60
    // s limit applies to each player in turn.
    for (ScriptedPlayer* player : players) Await(player->Avatar().drop.StopSendYourClother, 60);
    return players;
  }

  // GoogleTest builds a new fixture for each test, so clients, preferences and the clock start
  // afresh.
  Rig rig{GameCatalog()};
};

TEST_F(MatchFlow, InEuropeTheMasterWaitsForTheFullNumber) {
  const auto europe = [](Prefs& prefs) { prefs.Set(keys::NameServer, "eu"); };
  ScriptedPlayer& master = *Gather(1, europe)[0];
  // Twice the 5 s waiting time that Gather sets, so a count that ignored the number of players
  // would have begun by now.
  rig.Run(10);
  EXPECT_TRUE(master.Sees("Waiting Players"));
  Gather(1, europe);
  rig.Run(2.5);
  EXPECT_TRUE(master.Sees("MATCH STARTS IN"));
}

TEST_F(MatchFlow, AnotherPlayerStartsTheMatchWhenTheMastersCountNeverRuns) {
  // Five are required and only two come, so the master's own count cannot begin.
  const auto players = Gather(2, [](Prefs& prefs) { prefs.Set(keys::CountPlayersToStartGame, 5); });
  Await(players[1]->Avatar().drop.IsStartGame, 10);
  const double countEnded = rig.Now();
  rig.Run(30);
  EXPECT_TRUE(players[0]->Sees("Waiting Players") && players[1]->Sees("Preparing.."));
  // He gives the master 40 s, then calls everyone aboard 2 s later.
  Await(players[0]->Avatar().drop.IminPlane, 15);
  // The 30 s already run and the limit of 15 reach to 45 s, three more than the expected 42.
  EXPECT_NEAR(rig.Now() - countEnded, 40 + 2, 0.1);
  // Once the match has boarded, the room must not take in newcomers.
  EXPECT_FALSE(players[0]->client.Get<Network>().Room()->open);
}

TEST_F(MatchFlow, APlayerWhoDoesNothingIsThrownOutAndLandsReadyToFight) {
  ScriptedPlayer& player = *Gather(1)[0];
  const PlayerSettingScriptNow& avatar = player.Avatar();
  rig.Run(3);
  // The text is compared in its URL-encoded form, where %20 is a space. Exactly one request is
  // expected, so a repeat fails as well as none.
  EXPECT_EQ(rig.Web().TimesAsked("Battle%20Royale"), 1);
  // Tapped before boarding because the check that follows expects IsSpeeeeedMoving to be false
  // once he is aboard.
  player.Tap("SpeeedButton");
  Await(avatar.drop.IminPlane, 20);
  EXPECT_FALSE(avatar.stance.IsModeAxe || avatar.stance.IsSpeeeeedMoving || player.CanPress("JumpButton"));
  // Boarding puts the number at 76; by the check after his landing it must have dropped to 75.
  EXPECT_EQ(avatar.population.FaIntPlay, 76);
  rig.Run(1);
  // The aeroplane's view looks down on it from behind and above, over the island ahead.
  const Object& plane = *player.client.scene.Find("AirPlane");
  const Object& view = *player.client.scene.Find("AirPlaneCamera");
  EXPECT_NEAR(view.Position().y - plane.Position().y, 80, 1);
  // Height and ground distance are checked apart: 80 up and 170 away across the ground, with y
  // left out of this one.
  EXPECT_NEAR(glm::distance(Vec2(view.Position().x, view.Position().z), Vec2(plane.Position().x, plane.Position().z)),
              170, 1);
  // The dot product of two unit vectors is 1 when they point the same way, so the view must aim
  // straight at the aeroplane. A tolerance of 0.001 allows about 2.5 degrees.
  EXPECT_NEAR(glm::dot(glm::normalize(plane.Position() - view.Position()), view.Forward()), 1, 1e-3f);

  // At 70 units a second the aeroplane takes 1800 / 70 s from where the door opens to where he is thrown out.
  ASSERT_TRUE(rig.RunUntil([&] { return player.CanPress("JumpButton"); }, 20));
  const double doorOpened = rig.Now();
  Await(avatar.drop.IjumpedAndImInAir, 30);
  // 1800 / 70 is about 25.7 s. The door opens at x = 2500, and 2500 - 1800 gives the 700 expected
  // for his own x.
  EXPECT_NEAR(rig.Now() - doorOpened, 1800 / 70.0, 0.1);
  EXPECT_NEAR(player.Position().x, 700, 3);
  EXPECT_EQ(rig.Web().TimesAsked("room=PLAYING"), 1);
  // Falling with the stick at rest, he drifts along the way he faces at 5.1 units a second, and falls ever faster,
  // by 5 units a second each second.
  std::array<Vec3, 3> fall{};
  // Each place is noted before the second runs, so the three places are one second apart and give
  // two successive drops to compare.
  for (Vec3& place : fall) {
    place = player.Position();
    rig.Run(1);
  }
  // Only the level part of his facing counts: the more his forward vector tilts up or down, the
  // shorter its flattened length and the slower the expected drift.
  EXPECT_NEAR(glm::length(Flat(fall[1] - fall[0])), 5.1f * glm::length(Flat(avatar.Self().Forward())), 0.2f);
  // Compares the drop in the second interval with that in the first. Drops of 20 and then 25 units
  // would give the expected 5.
  EXPECT_NEAR((fall[1].y - fall[2].y) - (fall[0].y - fall[1].y), 5, 0.3f);
  Await(avatar.drop.ImInGlider, 15);
  EXPECT_NEAR(player.Position().y, 500, 3);
  // The glider pulls him up for its first second; after that he sinks ever faster, by 7 units a second each second.
  rig.Run(1.2);
  std::array<float, 3> heights{};
  for (float& height : heights) {
    height = player.Position().y;
    rig.Run(1);
  }
  EXPECT_NEAR((heights[1] - heights[2]) - (heights[0] - heights[1]), 7, 0.3f);
  EXPECT_FALSE(player.client.scene.Find("CameraMoving"));
  Await(avatar.drop.StopSendYourClother, 30);
  rig.Run(2);
  for (const char* control : {"handjoystick", "State1UI", "SpeeedButton", "JumpPlayerinEarthButton1"}) {
    EXPECT_TRUE(player.CanPress(control)) << control;
  }
  // One fewer than the 76 seen aboard.
  EXPECT_EQ(avatar.population.FaIntPlay, 75);
  EXPECT_FALSE(avatar.zone.IsOutBlueZone);
  EXPECT_EQ(player.client.Get<Device>().memoryReclaims, 1);
  // Landing leaves the view as the fall had it, looking down on the ground, until he drags it up.
  const Object& camera = Camera::Main(player.client.scene)->Self();
  // Positive rotX looks down; the upward limit in the air is -50. The pitch and the camera's real
  // direction are both checked, since either could change without the other.
  EXPECT_EQ(avatar.AnimPlayer->rotX, 30);
  const float landedLook = camera.Forward().y;
  EXPECT_LT(landedLook, -0.4f);
  // The drag is held while 1.5 s run and let go only afterwards, so the view has time to swing
  // from below the horizon to above it.
  player.Swipe({0, 10});
  rig.Run(1.5);
  player.Rest();
  EXPECT_GT(camera.Forward().y, 0) << "from " << landedLook;

  Press(rig, player, "HideMineMap");
  EXPECT_FALSE(player.CanPress("MiniMapFrame")) << "the map has gone, and its button with it";
}

TEST_F(MatchFlow, TheDoorOpensAtTwoThousandFiveHundredAndTheStickSteersTheFallAndFasterTheGlide) {
  ScriptedPlayer& player = *Gather(1)[0];
  const PlayerSettingScriptNow& avatar = player.Avatar();
  Await(avatar.drop.IminPlane, 20);
  const Object& plane = *player.client.scene.Find("AirPlane");
  ASSERT_TRUE(rig.RunUntil([&] { return player.CanPress("JumpButton"); }, 30));
  // The aeroplane covers 1.4 units a frame, and the button answers from the frame after it shows.
  EXPECT_LE(plane.Position().x, 2500);
  // Two frames are 2.8 units, so the door may be noticed as late as x = 2497.2 and still pass.
  EXPECT_GT(plane.Position().x, 2497);
  player.Tap("JumpButton");
  Await(avatar.drop.IjumpedAndImInAir, 1);
  rig.Run(2.1);  // The stick and the look come back two seconds after the jump.

  // In the air the view tilts up as far as 50 degrees, and the camera aims a third of the pitch over its anchor.
  player.Swipe({0, 20});
  rig.Run(2.5);
  player.Rest();
  EXPECT_EQ(avatar.AnimPlayer->rotX, -50);
  EXPECT_NEAR(avatar.CameraOregnal->Get<CameraFollow>().height, -50 / 3.0f, 1e-4f);
  // The minimap stays up for the whole fall; only on the ground does its button put it away.
  Press(rig, player, "HideMineMap");
  rig.Run(Rig::kFrameSeconds);
  EXPECT_TRUE(player.CanPress("MiniMapFrame"));

  // A full stick forward: 45 units a second, times 1.1 falling and 1.7 under the glider.
  const auto forwardInASecond = [&] {
    // The stick is held 0.2 s before the first place is noted, so that the start of the push stays
    // out of the measured second. It is released at the end, leaving the next call to start from
    // rest.
    player.PushStick({0, 1});
    rig.Run(0.2);
    const Vec3 from = player.Position();
    rig.Run(1);
    player.Rest();
    return glm::length(Flat(player.Position() - from));
  };
  // The glider opens at 500, so he must still be above it here or the falling speed would be mixed
  // with the gliding one. The expected speeds are 49.5 and 76.5 units a second.
  ASSERT_GT(player.Position().y, 500);
  EXPECT_NEAR(forwardInASecond(), 45 * 1.1f, 1);
  // Keeps his place over the ground and sets his height to 450, below the glider's 500, which
  // spares waiting for the rest of the fall.
  player.Place(Flat(player.Position()) + kUp * 450.0f);
  rig.Run(0.1);
  ASSERT_TRUE(avatar.drop.ImInGlider);
  EXPECT_NEAR(forwardInASecond(), 45 * 1.7f, 1);
}

TEST_F(MatchFlow, WithTheServersDefaultsTheCountRunsTwentySecondsAndAHitTakesFourTenths) {
  // Enters through the lobby instead of Gather, because Gather would overwrite the waiting time
  // that this test wants to see at its default.
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  PressStart(rig, player);
  rig.Await(
      "the count", [&] { return player.HasAvatar() && player.Sees("MATCH STARTS IN"); }, 30);
  // The first second is shown at once, so the last one ends nineteen seconds later.
  const double countFrom = rig.Now();
  Await(player.Avatar().drop.IsStartGame, 25);
  EXPECT_NEAR(rig.Now() - countFrom, 19, 0.05);
  EXPECT_EQ(player.Avatar().hits.damagee, 0.4f);
}

TEST_F(MatchFlow, TheMasterBoardsEveryoneEightSecondsAfterHisCountEnds) {
  const auto players = Gather(2);
  ScriptedPlayer &master = *players[0], &peer = *players[1];
  ASSERT_TRUE(master.client.Get<Network>().IsMasterClient());
  Await(master.Avatar().drop.IsStartGame, 30);
  const double countEnded = rig.Now();
  // The peer's flag is awaited, not the master's, so the call is shown to reach another client;
  // the master must then be aboard too.
  Await(peer.Avatar().drop.IminPlane, 10);
  EXPECT_NEAR(rig.Now() - countEnded, 8, 0.1);
  EXPECT_TRUE(master.Avatar().drop.IminPlane);
}

TEST_F(MatchFlow, AMatchTellsTheServerItIsOnlineEveryFortyFiveSeconds) {
  Gather(1, [](Prefs& prefs) { prefs.Set(keys::WaitTimeToStartGame, 600); });
  std::vector<double> sent;
  int asked = 0;
  while (rig.Now() < 150) {
    // Advancing one frame at a time dates each request to within a frame. TimesAsked is a running
    // total, so a rise above asked marks a new one.
    rig.Run(Rig::kFrameSeconds);
    if (rig.Web().TimesAsked(web::kSendUpdate) > asked) sent.push_back(rig.Now()), ++asked;
  }
  // At 45 s apart, 150 s hold at least three requests, which give two gaps to compare.
  ASSERT_GE(sent.size(), 3u);
  for (std::size_t i = 1; i < sent.size(); ++i) EXPECT_NEAR(sent[i] - sent[i - 1], 45, 0.05);
}

TEST_F(MatchFlow, AMasterWhoLandedBeforeHeBecameOneStartsTheZoneThirtyOrSeventySecondsAfterHisLanding) {
  // Master by his 30 s check, he draws a place for the zone; master only by the 70 s one, he starts it where it is.
  struct Case {
    double masterLeavesAt, startsAt;
    bool moved;
  };
  for (const Case& c : {Case{0, 30, true}, Case{31, 70, false}}) {
    // Hides the fixture's rig so that each case has its own clients and clock. Gather and Await
    // would still use the fixture's rig, which is why the free function and rig.Await are called
    // here.
    Rig rig{GameCatalog()};
    const auto players = GatherOnIsland(rig, 2, [](Client& client) {
      client.prefs.Set(keys::WaitTimeToStartGame, 5);
      client.prefs.Set(keys::TimeCreateBotFloat, 3600);
    });
    ScriptedPlayer &first = *players[0], &second = *players[1];
    ASSERT_TRUE(first.client.Get<Network>().IsMasterClient());
    Press(rig, second, "JumpButton");
    rig.Await(
        "the landing", [&] { return second.Avatar().drop.StopSendYourClother; }, 60);
    const double landedAt = rig.Now();
    const ManaBlue& zone = *second.client.scene.FindFirst<FxActiveBlueMap>()->BlueZone;
    const Vec3 placed = zone.Self().LocalPosition();
    // Stage direction: the master is kept up in the air, so that he does not land and start the zone himself.
    while (rig.Now() - landedAt < c.masterLeavesAt) {
      // Lifted again each second once he is out of the aeroplane. In the first case the loop does
      // not run at all, as the master leaves right after the landing.
      if (first.Avatar().drop.IjumpedAndImInAir) first.Place(Flat(first.Position()) + kUp * 1500.0f);
      rig.Run(1);
    }
    rig.Quit(first.client);
    // Stops half a second before the expected start, and the next run ends half a second after it.
    // In the second case the master leaves at about 31 s, the zone must be still at 69.5 s and
    // active at 70.5 s.
    rig.Run(c.startsAt - 0.5 - (rig.Now() - landedAt));
    ASSERT_TRUE(second.client.Get<Network>().IsMasterClient());
    EXPECT_FALSE(zone.YesActiveMap) << c.startsAt;
    rig.Run(1);
    EXPECT_TRUE(zone.YesActiveMap) << c.startsAt;
    // The position drawn at the start is compared with the one noted at the landing: it must
    // differ in the 30 s case and be the same in the 70 s case.
    EXPECT_EQ(zone.Self().LocalPosition() != placed, c.moved) << c.startsAt;
  }
}

TEST_F(MatchFlow, TheRegistryRecountsWhoIsStillInTheMatchEveryThreeSeconds) {
  const auto players = Land(3);
  const CenterPlayersInMatchScript& registry = *players[0]->Avatar().CenterAllPlayer;
  // Stage direction: the copy takes the tag that an elimination would bring.
  const auto eliminate = [&](int i) { players[0]->CopyOf(*players[i])->Self().SetTag(tags::kEliminated); };
  ASSERT_EQ(registry.GetAllPlayer(), 3);
  eliminate(1);
  // Stops on the frame where the recount shows, which fixes the moment from which the next three
  // seconds are measured.
  ASSERT_TRUE(rig.RunUntil([&] { return registry.GetAllPlayer() == 2; }, 3.1));
  // Just after a recount, the next one is three seconds away.
  eliminate(2);
  // 2.9 s falls just short of the next recount, so the old number must stand; 0.2 s more carries
  // it past.
  rig.Run(2.9);
  EXPECT_EQ(registry.GetAllPlayer(), 2);
  rig.Run(0.2);
  EXPECT_EQ(registry.GetAllPlayer(), 1);
}

TEST_F(MatchFlow, CopiesFollowTheirOwnersInACrowdAndWhenOneIsMovedAtOnce) {
  const auto players = Gather(5, [](Prefs& prefs) { prefs.Set(keys::WaitTimeToStartGame, 600); });
  const Vec3 spot{1900, -15, 730};
  // All stand on one spot, so a copy pushed aside by its neighbours would show up as straying from
  // its owner.
  for (ScriptedPlayer* player : players) player->Place(spot);
  rig.Run(2);
  EXPECT_LT(CopiesStrayBy(players), 0.1f);
  // Moved far at once, as the aeroplane's door or a rescue from below the world moves a player.
  players[2]->Place(spot + Vec3(80, 0, 0));
  rig.Run(0.5);
  EXPECT_LT(CopiesStrayBy(players), 0.1f);
}

TEST_F(MatchFlow, TheMadeUpPlayersGatherWhileWaitingAndFallOneEveryEightPointSixSeconds) {
  ScriptedPlayer& master = *Gather(1, [](Prefs& prefs) { prefs.Set(keys::WaitTimeToStartGame, 600); })[0];
  // A reference, so each later read gives the current number.
  const int& simulated = master.Avatar().population.FaIntPlay;
  EXPECT_GE(simulated, 1);
  EXPECT_LE(simulated, 4 + 7) << "the master starts with 1 to 4, and one rise may have come";
  for (int rise = 0; rise < 8; ++rise) {
    const int before = simulated;
    rig.Run(4);
    if (before >= 75) {
      EXPECT_EQ(simulated, 75);
    } else {
      EXPECT_GE(simulated - before, 1);
      EXPECT_LE(simulated - before, 7);
    }
  }
  // About thirty more rises at 4 s each, enough to reach the ceiling of 75, where the number must
  // stay.
  rig.Run(120);
  EXPECT_EQ(simulated, 75);

  // Called directly because the 600 s count would otherwise hold everyone on the island.
  master.Avatar().startCount.CallAboard();
  Await(master.Avatar().drop.IminPlane, 5);
  EXPECT_EQ(simulated, 76);
  Press(rig, master, "JumpButton");
  Await(master.Avatar().drop.StopSendYourClother, 60);
  // The master starts the zone as he lands, and from then on one made-up player falls every 8.6 s.
  std::vector<double> falls;
  for (int last = simulated; falls.size() < 4;) {
    ASSERT_TRUE(rig.RunUntil([&] { return simulated != last; }, 12));
    // Each change must be a drop of exactly one. The first fall only sets the starting point for
    // the gaps, so the time from landing to it is not checked; four falls give three gaps.
    EXPECT_EQ(simulated, last - 1);
    last = simulated;
    falls.push_back(rig.Now());
  }
  for (std::size_t i = 1; i < falls.size(); ++i) EXPECT_NEAR(falls[i] - falls[i - 1], 8.6, 0.03);
}

TEST_F(MatchFlow, TheMasterStartsWithOneToFourMadeUpPlayersAndTheOthersWithTwentyTwoToThirtyOne) {
  const auto players = Gather(2, [](Prefs& prefs) { prefs.Set(keys::WaitTimeToStartGame, 600); });
  for (const auto& [player, range] : {std::pair{players[0], std::pair(1, 4)}, {players[1], std::pair(22, 31)}}) {
    // The range also tells who should be master: the one whose range begins at 1.
    ASSERT_EQ(player->client.Get<Network>().IsMasterClient(), range.first == 1);
    Population& population = player->Avatar().population;
    std::set<int> starts;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
      // A new seed before each SetUp gives a fresh, repeatable draw. The set keeps the distinct
      // results in order, so its ends are the lowest and highest.
      player->client.random = Random(seed);
      population.SetUp();
      starts.insert(population.FaIntPlay);
    }
    EXPECT_EQ(std::pair(*starts.begin(), *starts.rbegin()), range);
    // Checks that no value inside the range is left out: 22 to 31 must give 31 - 22 + 1 = 10
    // different numbers.
    EXPECT_EQ(starts.size(), static_cast<std::size_t>(range.second - range.first + 1));
  }
}

TEST_F(MatchFlow, WhileWaitingTheMadeUpPlayersGrowByOneToSevenATime) {
  ScriptedPlayer& master = *Gather(1, [](Prefs& prefs) { prefs.Set(keys::WaitTimeToStartGame, 600); })[0];
  int& simulated = master.Avatar().population.FaIntPlay;
  std::set<int> rises;
  for (int rise = 0; rise < 60; ++rise) {
    // Starting each time from 0 makes the new number equal to the rise itself, and keeps it far
    // from the ceiling of 75, which would cut rises short.
    simulated = 0;
    ASSERT_TRUE(rig.RunUntil([&] { return simulated != 0; }, 4.5));
    rises.insert(simulated);
  }
  EXPECT_EQ(rises, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(MatchFlow, MadeUpKillsShowEveryTwentySecondsWhileMoreThanFiveAreMadeUp) {
  ScriptedPlayer& player = *Land(1)[0];
  Scene& scene = player.client.scene;
  // Supplies two known names, so that a made-up kill can be recognised by the Ana or Bob in its
  // row.
  scene.Create("NamePlayers").SetTag(tags::kBotNames).Add<NameScript>().FetchNames = {"Ana", "Bob"};
  int& simulated = player.Avatar().population.FaIntPlay;
  const auto rows = [&] {
    std::vector<std::string> texts;
    scene.ForEach<KnockOrEliment>([&](const KnockOrEliment& row) { texts.push_back(row.textt->text); });
    return texts;
  };
  // The two sides of the limit: with 6 the rows must come, with 5 none may.
  for (const int pinned : {6, 5}) {
    std::vector<double> shown;
    // A row already on screen is not counted as new; only a change from no rows to some is dated.
    bool showing = !rows().empty();
    // Stage direction: the made-up players stop falling.
    const auto watch = [&] {
      // Written again on each check, since one setting alone would be worn down by later falls.
      simulated = pinned;
      const std::vector<std::string> now = rows();
      if (!now.empty() && !showing) {
        shown.push_back(rig.Now());
        EXPECT_TRUE(now[0].find("Ana") != std::string::npos || now[0].find("Bob") != std::string::npos) << now[0];
      }
      showing = !now.empty();
      // Never reports success, so RunUntil goes on for the full 65 s, and its result is dropped on
      // purpose. That span holds at least three showings 20 s apart.
      return false;
    };
    static_cast<void>(rig.RunUntil(watch, 65));
    if (pinned <= 5) {
      EXPECT_TRUE(shown.empty()) << shown.size() << " rows with " << pinned;
      continue;
    }
    ASSERT_GE(shown.size(), 3u) << "with " << pinned;
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NEAR(shown[i] - shown[i - 1], 20, 0.1) << i;
  }
}

TEST_F(MatchFlow, TheRunwayLightsUpWhileTheCountRunsAndGoesDarkWhenAllHaveBoarded) {
  ScriptedPlayer& player = *Gather(1, [](Prefs& prefs) { prefs.Set(keys::WaitTimeToStartGame, 60); })[0];
  const Scene& scene = player.client.scene;
  const Object& lamps = *scene.Named("meso Runway").front();
  // Counts each lamp's own switch, whatever the state of the runway that holds them.
  const auto lit = [&] { return std::ranges::count_if(lamps.Children(), &Object::IsActiveSelf); };
  rig.Run(10);
  EXPECT_TRUE(lamps.IsActiveSelf() && scene.Find("CirclingPlane"));
  const auto earlier = lit();
  rig.Run(4);
  // Two more in 4 s means one lamp every 2 s.
  EXPECT_EQ(lit(), earlier + 2);
  rig.Run(40);
  EXPECT_EQ(lit(), 15);
  Await(player.Avatar().drop.IminPlane, 20);
  EXPECT_FALSE(lamps.IsActiveSelf());
}

TEST_F(MatchFlow, APlayerWhoBoardsWhileBuildingKeepsBothStanceButtonsForTheFall) {
  ScriptedPlayer& player = *Gather(1)[0];
  const PlayerSettingScriptNow& avatar = player.Avatar();
  rig.Run(2);
  Press(rig, player, "BuildButton");
  ASSERT_TRUE(avatar.building.IsModeBuilding) << player.CanPress("BuildButton");
  ASSERT_FALSE(player.CanPress("State1UI"));
  // Starts from 3 so that the 10 found aboard shows the wood being set to ten, not raised by ten,
  // which would give 13.
  player.Avatar().building.SetWood(3);
  Await(avatar.drop.IminPlane, 20);
  EXPECT_FALSE(avatar.building.IsModeBuilding);
  EXPECT_EQ(avatar.building.Wood(), 10) << "boarding gives every player ten wood";
  Press(rig, player, "JumpButton");
  // The controls come back two seconds after the jump, so three are enough for both stance buttons
  // to return.
  rig.Run(3);
  EXPECT_TRUE(player.CanPress("State1UI") && player.CanPress("State2UI"));
  EXPECT_FALSE(player.CanPress("PropUpButton"));
}

TEST_F(MatchFlow, TheZoneHurtsOnlyOutsideAndARevivedPlayerIsFoundOnHisSide) {
  ScriptedPlayer& player = *Land(1)[0];
  PlayerSettingScriptNow& avatar = player.Avatar();
  rig.Run(1);
  const Vec3 inside = ZoneOf(player).Self().Position() + kUp * 100.0f, outside = inside + kRight * 2600.0f;
  const auto lossAt = [&](Vec3 place) {
    player.Place(place);
    // The first 6 s let the change of side take effect before his health is read, so that only the
    // next 10 s are measured.
    rig.Run(6);
    const float before = avatar.Health;
    rig.Run(10);
    return before - avatar.Health;
  };
  EXPECT_NEAR(lossAt(outside), 0.12f, 1e-4);
  EXPECT_EQ(lossAt(inside), 0);

  for (const Vec3 place : {outside, inside}) {
    // He goes down on one side and is moved to the other before being revived: first from inside
    // to outside, then back. A side remembered from before the knock would therefore give the
    // wrong loss in both passes.
    avatar.Health = -0.1f;
    rig.Run(1.5);
    player.Place(place);
    rig.Run(0.5);
    avatar.knockdown.RuturnMeToHumen();
    EXPECT_EQ(lossAt(place) > 0, place == outside);
  }
}

TEST_F(MatchFlow, TheFallenStayOutOfTheCountAndWatchTheWinner) {
  const auto players = Land(2);
  ScriptedPlayer &winner = *players[0], &loser = *players[1];
  // With no made-up players left in the number, two remain, so the first to fall must be shown as
  // #2.
  for (ScriptedPlayer* player : players) player->Avatar().population.FaIntPlay = 0;
  loser.Avatar().Health = -1;
  AwaitText(rig, loser, "Lobby(6)");
  EXPECT_TRUE(loser.Sees("BETTER LUCK NEXT TIME!") && loser.Sees("#2"));
  // This tap leaves him in the match, where he sees Player1 below; the later press on the same
  // button takes him home.
  loser.Tap("LobbyButton");
  AwaitText(rig, winner, "ZANDRIFT !");
  // Past the repeats of the tag that follow a landing.
  rig.Run(35);
  EXPECT_EQ(winner.Avatar().population.Alive(), 1);
  EXPECT_TRUE(loser.Sees("Player1"));

  winner.Avatar().Health = -1;
  rig.Run(5);
  // The winner falls after his result has come, yet the match may be counted only once.
  EXPECT_EQ(winner.client.prefs.Get(keys::MatchCounts), profile::kStartingMatchCount + 1);
  Press(rig, loser, "LobbyButton");
  AwaitHome(rig, loser);
}

TEST_F(MatchFlow, AFallenPlayerWatchingOneWhoLeavesMovesOnToAnother) {
  auto players = Land(3);
  ScriptedPlayer& fallen = *players[2];
  // What remains in the list is those he can watch; it shrinks again when one of them leaves.
  players.pop_back();
  fallen.Avatar().Health = -1;
  const auto& caption = *fallen.client.scene.FindFirst<SetNamePlayerISaw>();
  rig.Await(
      "someone to watch", [&] { return caption.CanvasShowFriendName->IsActive(); }, 10);
  // Which of the two he watches first is not assumed: he is looked up by the name in the caption.
  const auto watched = std::ranges::find(players, caption.namePlayer->text,
                                         [](const ScriptedPlayer* player) { return player->Avatar().Self().Name(); });
  ASSERT_NE(watched, players.end());
  // He quits before being erased, because erasing makes the iterator unusable. The one left at
  // index 0 is then the only player to move on to.
  rig.Quit((*watched)->client);
  players.erase(watched);
  rig.Run(1);
  EXPECT_EQ(caption.namePlayer->text, players[0]->Avatar().Self().Name());
  EXPECT_TRUE(fallen.CopyOf(*players[0])->camerawork->IsFollowed());
}

TEST_F(MatchFlow, AnEndPaysItsScoreInCoinsAndAddsPointsFromItsOwnRange) {
  // Two team-mates: the first falls while both stand, which leaves the second his squad's last.
  const auto players = Land(2, [](Prefs& prefs) { prefs.Set(keys::ModeGame, "Squad"); });
  struct Case {
    const char* end;
    int player;
    int playersLeft;
    void (Results::*ends)();
    std::pair<int, int> coins, points;
  };
  // The order matters: the first case takes one team-mate out, and the two after it need the other
  // to stand alone.
  const Case cases[] = {{"a loss", 0, 2, &Results::Eliminate, {30, 89}, {100, 249}},
                        {"a squad win", 1, 1, &Results::CheckWin, {120, 249}, {500, 799}},
                        {"the last to fall", 1, 1, &Results::Eliminate, {120, 199}, {200, 349}}};
  for (const Case& c : cases) {
    PlayerSettingScriptNow& avatar = players[c.player]->Avatar();
    Prefs& prefs = players[c.player]->client.prefs;
    avatar.population.FaIntPlay = 0;
    ASSERT_TRUE(rig.RunUntil([&] { return avatar.population.Alive() == c.playersLeft; }, 10)) << c.end;
    ASSERT_EQ(avatar.CenterAllPlayer->SeeMyTeam(avatar.squad.MyRealyTeam), c.playersLeft) << c.end;
    // Many ends, each from its own draw, so that both ends of each range come out.
    std::set<int> coins, points;
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
      players[c.player]->client.random = Random(seed);
      // The score and the end flag are put back before each call, so the 2000 ends on one avatar
      // all begin from the same state.
      avatar.results.myScoreeer = 0;
      avatar.results.IsGameEnd = false;
      // Coins and points pile up over the calls, so each end is measured as a difference from the
      // totals just before it.
      const int coinsBefore = profile::Coins(prefs), pointsBefore = prefs.Get(keys::PointsPlayer);
      (avatar.results.*c.ends)();
      coins.insert(profile::Coins(prefs) - coinsBefore);
      points.insert(prefs.Get(keys::PointsPlayer) - pointsBefore);
    }
    // The lowest and highest results must equal the range exactly. The widest, 500 to 799, has 300
    // values for 2000 draws, and the fixed seeds make the outcome the same on each run.
    EXPECT_EQ(std::pair(*coins.begin(), *coins.rbegin()), c.coins) << c.end;
    EXPECT_EQ(std::pair(*points.begin(), *points.rbegin()), c.points) << c.end;
  }
}

TEST_F(MatchFlow, TheLastToDieHasWon) {
  ScriptedPlayer& player = *Land(1)[0];
  player.Avatar().Health = -1;
  // Set before time runs again, so his fall is judged with no made-up players left and counts as a
  // win.
  player.Avatar().population.FaIntPlay = 0;
  AwaitText(rig, player, "ZANDRIFT !");
  EXPECT_EQ(player.client.prefs.Get(keys::PlayerWins), 1);
}

TEST_F(MatchFlow, TheManagersOwnPanelShowsAResultAndLeadsHome) {
  ScriptedPlayer& player = *Gather(1)[0];
  // Hands over a ready-made result without playing a match. The 12 must come back as #12 and the
  // 77 as it is.
  ManagGame::Instance(player.client.scene)->BeforeLeaveRoom({false, "Ann", 12, 3, 77});
  AwaitText(rig, player, "Lobby(5)");
  EXPECT_TRUE(player.Sees("#12") && player.Sees("77"));
  Press(rig, player, "LeaveRoom");
  AwaitHome(rig, player);
}

TEST_F(MatchFlow, TheManagersLightSwitchLeavesTheIslandDark) {
  ScriptedPlayer& player = *Gather(1)[0];
  const Object& sun = *player.client.scene.FindWithTag(tags::kSun);
  ManagGame::Instance(player.client.scene)->StartGame_disblai_light();
  EXPECT_FALSE(sun.IsActiveSelf());
  // Turning off the sun is not enough for darkness, as ambient light would still show the island.
  EXPECT_EQ(player.client.Get<Environment>().ambientIntensity, 0);
}

TEST_F(MatchFlow, PlayersWhoChooseAtOnceFillSquadsOfFour) {
  const auto players = Gather(10, [](Prefs& prefs) {
    prefs.Set(keys::WaitTimeToStartGame, 60);
    prefs.Set(keys::ModeGame, "Squad");
  });
  for (ScriptedPlayer* player : players) Await(player->Avatar().squad.IRealyInTeam, 15);
  const CenterPlayersInMatchScript& registry = *players[0]->Avatar().CenterAllPlayer;
  const auto sizes = [&] {
    return std::array{registry.SeeMyTeam("Squad1"), registry.SeeMyTeam("Squad2"), registry.SeeMyTeam("Squad3")};
  };
  EXPECT_EQ(sizes(), (std::array{4, 4, 2}));

  const auto inSquad = [&](int number) {
    // Gives the first player in gathering order with that number. The result is dereferenced at
    // once, so the squad must have someone in it.
    return *std::ranges::find(players, number, [](auto* player) { return player->Avatar().squad.TagNumber; });
  };
  const auto joinFriend = [&](ScriptedPlayer& player, const std::string& name) {
    Press(rig, player, "FriendName");
    player.Type(name);
    Press(rig, player, "JoinFriendButton");
  };
  ScriptedPlayer& last = *inSquad(3);
  joinFriend(last, "Nobody");
  EXPECT_TRUE(last.Sees("FRIEND HAS EXIT BATTLE"));
  // The first player belongs to one of the two squads of four, so there is no room beside him.
  joinFriend(last, players[0]->Avatar().NameObject);
  AwaitText(rig, last, "Friend's Team Is Full !");
  // Time for a wrongly allowed move to show in the registry; the sizes must stay as they were.
  rig.Run(5);
  EXPECT_EQ(sizes(), (std::array{4, 4, 2}));

  ScriptedPlayer& mover = *inSquad(1);
  // One leaves the first squad for the third, turning 4, 4, 2 into 3, 4, 3.
  joinFriend(mover, last.Avatar().NameObject);
  rig.Run(5);
  EXPECT_EQ(sizes(), (std::array{3, 4, 3}));
  EXPECT_TRUE(mover.Avatar().squad.IRealyInTeam && mover.Avatar().squad.TagNumber == 3);
}

TEST_F(MatchFlow, APartyIsOneSquadWhateverItsSize) {
  // Five is one more than the four at which chosen squads fill up, so a party kept to that limit
  // would be split. ModeGame stays at Gather's Solo, so the party alone puts them together.
  const auto players = Gather(5, [](Prefs& prefs) { prefs.Set(keys::SquadLobby, 1); });
  rig.Run(2);
  EXPECT_EQ(players[4]->Avatar().CenterAllPlayer->SeeMyTeam("Squad10"), 5);
}

}  // namespace

}  // namespace zd
