#include <gtest/gtest.h>

#include "common/Keys.h"
#include "common/Scenes.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Party.h"
#include "lobby/party/ConvertRequsetJoinLobby.h"
#include "platform/net/Network.h"

namespace zd {
namespace {

/// Longer than the relay waits for a silent player.
constexpr double kFrozenSeconds = 20;
/// The home screen's own start-up takes two of them.
constexpr double kHomeWithinSeconds = 4;

class FrozenInAMatch : public testing::TestWithParam<const char*> {};

TEST_P(FrozenInAMatch, IsHomeWithinSecondsOfResuming) {
  Rig rig(GameCatalog(), {.link = {.latencyMs = 100}});
  ScriptedPlayer& ann = EnterLobby(rig, "Ann");
  ScriptedPlayer& bo = EnterLobby(rig, "Bo");
  for (ScriptedPlayer* player : {&ann, &bo}) {
    PressStart(rig, *player, GetParam());
    rig.Await(
        "an avatar", [&] { return player->HasAvatar(); }, 30);
  }
  rig.Run(15);
  rig.Freeze(bo.client, kFrozenSeconds);
  EXPECT_EQ(ann.client.Get<Network>().Players().size(), 1) << "the relay let him go while he was frozen";
  AwaitHome(rig, bo, kHomeWithinSeconds);
}

/// Bo follows Ann, his party's leader, into her match, and is frozen there: either once her room has closed, or
/// while it is still open, so that it closes while he cannot tell.
struct Freezing {
  const char* mode;
  bool roomClosedFirst;
  /// A room that closed unseen turns him away once before he knows.
  double homeWithinSeconds;
};

class FrozenMember : public testing::TestWithParam<Freezing> {};

TEST_P(FrozenMember, IsHomeWithinSecondsOfResumingAndStaysThere) {
  const Freezing each = GetParam();
  Rig rig(GameCatalog(), {.link = {.latencyMs = 100}});
  ScriptedPlayer& ann = EnterLobby(rig, "Ann");
  ScriptedPlayer& bo = EnterLobby(rig, "Bo");
  rig.Await(
      "Bo's id and Ann's party",
      [&] { return bo.client.prefs.Has(keys::Myid) && ann.client.prefs.Has(keys::Myid) && ann.CanPress("Solo"); }, 20);
  ASSERT_TRUE(bo.client.scene.FindFirst<ConvertRequsetJoinLobby>()->AreyouWantRequsetJoin("Ann"));
  Admit(rig, ann, bo);
  PressStart(rig, ann, each.mode);
  rig.Await(
      "Bo to follow Ann in", [&] { return ann.HasAvatar() && bo.HasAvatar(); }, 40);
  const auto roomClosedFor = [](const ScriptedPlayer& player) {
    const RoomInfo* room = player.client.Get<Network>().Room();
    return room && !room->open;
  };
  if (each.roomClosedFirst) {
    rig.Await(
        "the room to close", [&] { return roomClosedFor(bo); }, 60);
  }
  ASSERT_EQ(roomClosedFor(ann), each.roomClosedFirst);

  rig.Freeze(bo.client, kFrozenSeconds);
  ASSERT_TRUE(roomClosedFor(ann));
  const auto atHome = [&] { return bo.client.scene.Index() == scenes::kLobby && bo.CanPress("OpenFriends"); };
  rig.Await("Bo's home screen, uncovered", atHome, each.homeWithinSeconds);
  AwaitHome(rig, bo, 1);
  EXPECT_FALSE(rig.RunUntil([&] { return !atHome(); }, 20)) << "he set out for the closed room again";
  EXPECT_TRUE(bo.Sees("In Match"));

  // Once Ann is seen elsewhere she may come back in a new room of the same name, and Bo goes after her.
  const std::string room = bo.client.Get<Network>().LastClosedRoom();
  ASSERT_FALSE(room.empty());
  std::string where = "LOBBY";
  rig.Web().tamper = [&](std::string_view target, web::Response& response) {
    if (target.starts_with(web::kCheckLobbyFriend)) {
      response.text =
          fmt::format("Ann✢1✢online✢{}❂Bo✢1✢online✢LOBBY❂NONE✢1✢offline✢LOBBY❂NONE✢1✢offline✢LOBBY❂", where);
    }
  };
  rig.Await(
      "Ann back in the lobby", [&] { return !bo.Sees("In Match"); }, 6);
  where = room;
  rig.Await(
      "Bo to set out after her", [&] { return bo.client.scene.Index() != scenes::kLobby; }, 6);
}

INSTANTIATE_TEST_SUITE_P(BothModes, FrozenInAMatch, testing::Values("BattleRoyale", "VorezodUred"));
INSTANTIATE_TEST_SUITE_P(BothModes, FrozenMember,
                         testing::Values(Freezing{"BattleRoyale", true, kHomeWithinSeconds},
                                         Freezing{"VorezodUred", true, kHomeWithinSeconds},
                                         Freezing{"BattleRoyale", false, 8}, Freezing{"VorezodUred", false, 8}),
                         [](const testing::TestParamInfo<Freezing>& info) {
                           return fmt::format("{}{}", info.param.mode,
                                              info.param.roomClosedFirst ? "AfterItClosed" : "BeforeItClosed");
                         });

}  // namespace
}  // namespace zd
