#include <gmock/gmock.h>

#include "common/Keys.h"
#include "common/Scenes.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Home.h"
#include "lobby/Launcher.h"
#include "platform/device/Device.h"

namespace zd {
namespace {

using testing::MatchesRegex;

Network& NetOf(const ScriptedPlayer& player) { return player.client.Get<Network>(); }

class Matchmaking : public testing::Test {
 protected:
  std::string AwaitRoom(const ScriptedPlayer& player) {
    rig.Await(
        "a room", [&] { return NetOf(player).InRoom(); }, 15);
    return NetOf(player).Room()->name;
  }
  void AwaitScene(const ScriptedPlayer& player, int index) {
    rig.Await(
        "the scene", [&] { return player.client.scene.Index() == index; }, 15);
  }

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

  PressStart(rig, ann);
  EXPECT_TRUE(ann.Sees("00:00"));
  EXPECT_THAT(AwaitRoom(ann), MatchesRegex("Ann [0-9]+- Battle Royale"));
  PressStart(rig, bo);
  PressStart(rig, cy);
  EXPECT_EQ(AwaitRoom(bo), AwaitRoom(ann));
  EXPECT_EQ(bo.client.scene.Index(), scenes::kIslandPlain);
  EXPECT_THAT(AwaitRoom(cy), MatchesRegex("Cy .*"));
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
  NetOf(ann).SetRoomOpen(false);
  rig.Await(
      "the request", [&] { return NetOf(bo).State() == NetworkState::Joining; }, 1);
  EXPECT_THAT(AwaitRoom(bo), MatchesRegex("Bo .*"));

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
  rig.Unplug(bo.client);
  PressStart(rig, bo);
  AwaitScene(bo, scenes::kIslandLush);
  rig.Unplug(ann.client);
  AwaitScene(ann, scenes::kLobby);
  AwaitScene(bo, scenes::kLobby);
}

TEST(HuntersMatchmaking, TheSceneReconnectsAndStillFindsARoomAlsoAfterAReplay) {
  auto catalog = std::make_shared<Catalog>(*GameCatalog());
  catalog->scenes[scenes::kHunters].build = [](Scene& scene) { scene.Create("Launcher").Add<Launcher>(); };
  Rig rig(catalog);
  Client& client = AddPlayer(rig, "Ann");
  const Network& network = client.Get<Network>();
  for (const int scene : {scenes::kHunters, scenes::kBackToHunters}) {
    client.LoadScene(scene);
    rig.Run(0.5);
    rig.Await(
        "a room", [&] { return network.InRoom(); }, 10);
    EXPECT_THAT(network.Room()->name, MatchesRegex("Ann [0-9]+- Vorezod Ured"));
    EXPECT_EQ(network.Room()->options.maxPlayers, 10);
    client.prefs.Set(keys::IwantJoinCustumRoom, "Forgotten between matches");
  }
}

}  // namespace
}  // namespace zd
