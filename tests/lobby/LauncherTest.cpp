/*
 * Checks how a client gets from the lobby into a room, by region, by mode or by a stored room
 * name, and where it ends up after a refusal or a lost connection. The fixture's tests share one
 * rig with a slow link and find Ann already in the lobby; the others build a rig of their own.
 * Results are read from the network state, the scene index and the stored keys. The launcher's
 * ping label and matching counter are timed against the rig's clock.
 */
#include <gmock/gmock.h>

#include "common/Keys.h"
#include "common/Scenes.h"
#include "content/scenes/GameCatalog.h"
#include "frontend/screens/LoadingManager.h"
#include "harness/Party.h"
#include "lobby/Launcher.h"
#include "lobby/party/ConvertRequsetJoinLobby.h"
#include "platform/device/Device.h"
#include "platform/render/Environment.h"
#include "platform/ui/Label.h"

namespace zd {
namespace {

using testing::MatchesRegex;

Network& NetOf(const ScriptedPlayer& player) { return player.client.Get<Network>(); }

class Matchmaking : public testing::Test {
 protected:
  // Returns as soon as the player is in a room, so a test may call it again later for the name of
  // the room he is still in.
  std::string AwaitRoom(const ScriptedPlayer& player) {
    rig.Await(
        "a room", [&] { return NetOf(player).InRoom(); }, 15);
    return NetOf(player).Room()->name;
  }
  void AwaitScene(const ScriptedPlayer& player, int index) {
    rig.Await(
        "the scene", [&] { return player.client.scene.Index() == index; }, 15);
  }

  // Must stay above `ann`: members are initialised in the order of their declaration, and her
  // initialiser uses the rig.
  Rig rig{GameCatalog(), {.link = {.latencyMs = 200}}};
  ScriptedPlayer& ann = EnterLobby(rig, "Ann");
};

TEST_F(Matchmaking, PlayersOfOneRegionMeetWhateverTheirGraphics) {
  ScriptedPlayer& bo = EnterLobby(rig, "Bo", [](Client& client) { client.Get<Device>().graphicsType = "OpenGLES2"; });
  ScriptedPlayer& cy = EnterLobby(rig, "Cy");
  Press(rig, cy, "Region");
  Press(rig, cy, "Asia");
  AwaitText(rig, cy, "ASIA");
  EXPECT_EQ(cy.client.prefs.Get(keys::NameServer), "asia");
  AwaitHome(rig, cy);
  Press(rig, cy, "Region");
  Press(rig, cy, "Asia");
  EXPECT_FALSE(cy.CanPress("Asia")) << "the chosen region only closes the panel";
  // Looks at each frame of a whole second. One check at the end would miss a client that left the
  // lobby and was quickly back.
  for (const double until = rig.Now() + 1; rig.Now() < until; rig.Step()) {
    ASSERT_EQ(NetOf(cy).State(), NetworkState::JoinedLobby);
    ASSERT_TRUE(cy.CanPress("Start"));
  }

  PressStart(rig, ann);
  EXPECT_TRUE(ann.Sees("00:00"));
  EXPECT_THAT(AwaitRoom(ann), MatchesRegex("Ann [0-9]+- Battle Royale"));
  EXPECT_TRUE(ann.client.Get<Environment>().flatAmbient);
  // Bo kept Ann's region and differs in graphics alone, so he lands in her room. Cy went to Asia
  // and gets a room that bears his own name.
  PressStart(rig, bo);
  PressStart(rig, cy);
  EXPECT_EQ(AwaitRoom(bo), AwaitRoom(ann));
  EXPECT_EQ(bo.client.scene.Index(), scenes::kIslandPlain);
  EXPECT_THAT(AwaitRoom(cy), MatchesRegex("Cy .*"));
}

TEST_F(Matchmaking, EachModesRoomIsListedWithItsNumberOfPlayersAndItsMap) {
  ScriptedPlayer& bo = EnterLobby(rig, "Bo");
  struct Case {
    std::string_view mode;
    int players, map;
  };
  for (const Case& each : {Case{"BattleRoyale", 24, 1}, Case{"VorezodUred", 10, 2}}) {
    SCOPED_TRACE(each.mode);
    ScriptedPlayer& host = EnterLobby(rig, fmt::format("Host{}", each.map));
    PressStart(rig, host, each.mode);
    const std::string room = AwaitRoom(host);
    // Searches the list anew on each call and gives null while the room is not there, so the wait
    // can poll it and the checks below read the present entry.
    const auto listed = [&] {
      const auto& rooms = NetOf(bo).RoomList();
      const auto found = std::ranges::find(rooms, room, &RoomInfo::name);
      return found == rooms.end() ? nullptr : &*found;
    };
    rig.Await(
        "the room in another's list", [&] { return listed() != nullptr; }, 15);
    EXPECT_EQ(listed()->options.maxPlayers, each.players);
    EXPECT_EQ(listed()->options.properties, (std::vector{RoomProperty{"map", each.map}}));
  }
}

TEST_F(Matchmaking, ARefusedPublicRoomLeadsToANewOneAndARefusedPartyRoomHome) {
  ScriptedPlayer& bo = EnterLobby(rig, "Bo");
  ScriptedPlayer& cy = EnterLobby(rig, "Cy");
  PressStart(rig, ann);
  const std::string room = AwaitRoom(ann);
  PressStart(rig, bo);
  AwaitScene(bo, scenes::kIslandLush);
  // Too late for the news to reach Bo before he asks.
  rig.Run(0.85);
  // Bo's request goes out about a second after his scene starts, some 0.15 s from now. The link's
  // latency is 200 ms, so he still takes the room for open, asks for it and is refused.
  NetOf(ann).SetRoomOpen(false);
  rig.Await(
      "the request", [&] { return NetOf(bo).State() == NetworkState::Joining; }, 1);
  EXPECT_THAT(AwaitRoom(bo), MatchesRegex("Bo .*"));

  // This room is closed by now, so the request it leads to is refused as well. Cy must come home
  // without the key, and with no room made from the second one.
  cy.client.prefs.Set(keys::IwantJoinCustumRoom, room);
  cy.client.prefs.Set(keys::IwantCreateCustumRoom, "The key to join comes first");
  cy.client.LoadScene(scenes::kIslandLush);
  rig.Step();
  AwaitHome(rig, cy);
  EXPECT_FALSE(cy.client.prefs.Has(keys::IwantJoinCustumRoom));
}

TEST_F(Matchmaking, ALostConnectionShowsItsPanelAndRetryingConnects) {
  NetOf(ann).Disconnect();
  Press(rig, ann, "RETRY");
  AwaitHome(rig, ann);
  EXPECT_TRUE(ann.CanPress("Start"));
}

TEST_F(Matchmaking, ALostConnectionInAMatchSceneLeadsBackToTheLobby) {
  ScriptedPlayer& bo = EnterLobby(rig, "Bo");
  PressStart(rig, ann);
  AwaitRoom(ann);
  // The two clients lose the connection at different points: Bo before he starts, so he enters the
  // match scene without one, and Ann while she is in a room.
  rig.Unplug(bo.client);
  PressStart(rig, bo);
  AwaitScene(bo, scenes::kIslandLush);
  rig.Unplug(ann.client);
  AwaitScene(ann, scenes::kLobby);
  AwaitScene(bo, scenes::kLobby);
}

TEST_F(Matchmaking, ABattleRoyaleSceneSendsAClientStillConnectingBackToTheLobbyASecondAfterItStarts) {
  Client& cy = AddPlayer(rig, "Cy");
  rig.Unplug(cy);
  // Unplugged first, the client can't finish connecting, so it is still in that state when the
  // scene makes its check.
  cy.Get<Network>().Connect("eu", "5");
  cy.LoadScene(scenes::kIslandLush);
  rig.Step();
  ASSERT_EQ(cy.scene.Index(), scenes::kIslandLush);
  // Still there after 0.9 s and gone within another 0.2 s: together the two waits pin the check to
  // about one second.
  rig.Run(0.9);
  EXPECT_EQ(cy.scene.Index(), scenes::kIslandLush) << "the room check waits a second";
  ASSERT_EQ(cy.Get<Network>().State(), NetworkState::Connecting);
  rig.Await(
      "the lobby", [&] { return cy.scene.Index() == scenes::kLobby; }, 0.2);
}

TEST(Ping, ItsColourFollowsItsBand) {
  struct Case {
    int latencyMs;
    int red, green, blue;
  };
  // The service measures the link's latency as the round trip.
  const Case cases[] = {{1, 127, 255, 121},   {339, 127, 255, 121}, {340, 255, 255, 100},
                        {699, 255, 255, 100}, {700, 255, 50, 50},   {900, 255, 50, 50}};
  // The colour changes at 340 and at 700, and the cases stand on both sides of each limit: 339 is
  // still green, 340 is yellow. The latency is fixed when a rig is built, so each case needs a new
  // one.
  for (const Case each : cases) {
    SCOPED_TRACE(each.latencyMs);
    Rig rig(GameCatalog(), {.link = {.latencyMs = each.latencyMs}});
    const ScriptedPlayer& ann = EnterLobby(rig, "Ann");
    // Longer than the five seconds between two writes of the label.
    rig.Run(6);
    const Label& ping = *ann.client.scene.FindFirst<Launcher>()->PingServer;
    EXPECT_EQ(ping.text, fmt::format("{}ms", each.latencyMs));
    // Red goes in the highest of the three bytes: 127, 255, 121 becomes 0x7FFF79.
    EXPECT_EQ(ping.color, Rgb(each.red << 16 | each.green << 8 | each.blue));
  }
}

TEST(Ping, ItIsWrittenEveryFiveSeconds) {
  Rig rig(GameCatalog());
  const ScriptedPlayer& ann = EnterLobby(rig, "Ann");
  Label& ping = *ann.client.scene.FindFirst<Launcher>()->PingServer;
  std::vector<double> writes;
  ping.text.clear();
  // The label is emptied after each write, so the next one shows even if it writes the same text.
  // At one write in five seconds, 17 seconds hold at least three.
  for (const double until = rig.Now() + 17; rig.Now() < until;) {
    rig.Step();
    if (ping.text.empty()) continue;
    writes.push_back(rig.Now());
    ping.text.clear();
  }
  ASSERT_GE(writes.size(), 3u);
  for (std::size_t i = 1; i < writes.size(); ++i) EXPECT_NEAR(writes[i] - writes[i - 1], 5, 0.05);
}

TEST(MatchingCounter, AloneTheOverlayComesAfterHalfASecondAndTheMatchAfterOne) {
  Rig rig(GameCatalog());
  const ScriptedPlayer& ann = EnterLobby(rig, "Ann");
  rig.Run(8);
  const Object& overlay = *ann.client.scene.FindFirst<LoadingManager>()->CanvesBackrounds;
  ann.client.scene.FindFirst<Launcher>()->ConnectBattleRoyale();
  const double pressed = rig.Now();
  struct Mark {
    double at;  // Seconds after the press.
    bool overlaid, inLobby;
  };
  for (const Mark mark :
       {Mark{0.45, false, true}, Mark{0.55, true, true}, Mark{0.95, true, true}, Mark{1.05, false, false}}) {
    // Runs just the time still missing until the mark, counted from the press, so that rounding to
    // whole frames does not add up from mark to mark.
    rig.Run(mark.at - (rig.Now() - pressed));
    SCOPED_TRACE(mark.at);
    EXPECT_EQ(ann.client.scene.Index() == scenes::kLobby, mark.inLobby);
    // The overlay belongs to the lobby scene, so it is not touched once that scene has been left.
    if (mark.inLobby) {
      EXPECT_EQ(overlay.IsActive(), mark.overlaid);
    }
  }
  EXPECT_EQ(rig.Web().TimesAsked(web::kConnection), 0);
  EXPECT_FALSE(ann.client.prefs.Has(keys::IwantCreateCustumRoom));
}

/// Ann leads Bo, and the server cannot be reached when she presses START: her counter runs on.
TEST(MatchingCounter, CountsInTwoDigitsAndStartsAgainAfterFiftyNineSeconds) {
  Rig rig(GameCatalog());
  ScriptedPlayer &ann = EnterLobby(rig, "Ann"), &bo = EnterLobby(rig, "Bo");
  rig.Await(
      "both ids", [&] { return ann.client.prefs.Has(keys::Myid) && bo.client.prefs.Has(keys::Myid); }, 20);
  ASSERT_TRUE(bo.client.scene.FindFirst<ConvertRequsetJoinLobby>()->AreyouWantRequsetJoin("Ann"));
  Admit(rig, ann, bo);
  rig.Await(
      "Ann to lead", [&] { return !ann.CanPress("Solo") && ann.CanPress("Start"); }, 10);

  Launcher& launcher = *bo.client.scene.FindFirst<Launcher>();
  launcher.ConnectBattleRoyale();
  rig.Run(2);
  EXPECT_TRUE(bo.Sees("READY")) << "a member's mode button only closes the chooser";
  EXPECT_EQ(bo.client.scene.Index(), scenes::kLobby);

  // Stopped before the press, so that the connection report fails and Ann stays in the lobby with
  // her counter running.
  rig.Web().Stop();
  PressStart(rig, ann);
  const Label& start = *ann.client.scene.FindFirst<Launcher>()->textconnecting;
  struct Mark {
    double at;  // Seconds after the press.
    const char* reads;
  };
  const double pressed = rig.Now();
  // At 58.7 s the label already reads 59. The minutes stay at 00 when the seconds start over, so
  // 61 s reads 00:01 and not 01:01.
  for (const Mark mark : {Mark{5, "Matching..\n00:05"}, Mark{12.2, "Matching..\n00:12"},
                          Mark{58.7, "Matching..\n00:59"}, Mark{61, "Matching..\n00:01"}}) {
    rig.Run(mark.at - (rig.Now() - pressed));
    EXPECT_EQ(start.text, mark.reads) << mark.at;
  }
  EXPECT_EQ(ann.client.scene.Index(), scenes::kLobby) << "a failed connection report loads nothing";
  EXPECT_TRUE(ann.client.prefs.Has(keys::IwantCreateCustumRoom));
}

TEST(HuntersMatchmaking, TheSceneReconnectsAndStillFindsARoomAlsoAfterAReplay) {
  // Works on a copy, so the changed scene stays within this test. Its hunters scene holds nothing
  // but a launcher.
  auto catalog = std::make_shared<Catalog>(*GameCatalog());
  catalog->scenes[scenes::kHunters].build = [](Scene& scene) { scene.Create("Launcher").Add<Launcher>(); };
  Rig rig(catalog);
  Client& client = AddPlayer(rig, "Ann");
  const Network& network = client.Get<Network>();
  for (const int scene : {scenes::kHunters, scenes::kBackToHunters}) {
    client.LoadScene(scene);
    // On the second pass the client comes from the first pass's room. Without this half second the
    // wait below could be met by that old room.
    rig.Run(0.5);
    rig.Await(
        "a room", [&] { return network.InRoom(); }, 10);
    EXPECT_THAT(network.Room()->name, MatchesRegex("Ann [0-9]+- Vorezod Ured"));
    EXPECT_EQ(network.Room()->options.maxPlayers, 10);
    // Left for the second pass: a stored name that no room bears must not keep the client from
    // finding a room.
    client.prefs.Set(keys::IwantJoinCustumRoom, "Forgotten between matches");
  }
}

}  // namespace
}  // namespace zd
