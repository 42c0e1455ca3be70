/*
 * Checks how one player joins another's party and how leader and member then keep up with each
 * other by polling the site. A hook on the web server logs the time of each request in `asked` and
 * then lets `change` rewrite the reply, so a test can play the site's part. The usual order is to
 * set `change`, wait for the next poll, give it a moment to take effect, and read the screen, the
 * scene or the stored keys. Periods are judged by the gaps between logged times.
 */
#include <gtest/gtest.h>

#include "common/Keys.h"
#include "common/Scenes.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Party.h"
#include "lobby/party/ConvertRequsetJoinLobby.h"
#include "lobby/party/LobbyPlayersInLobbyMaster.h"
#include "platform/net/Network.h"

namespace zd {
namespace {

/// Ann leads a party of her own in the lobby, and Bo, beside her, has his id on the friends service.
class PartyClient : public testing::Test {
 protected:
  // Waits until both ids are there before it sets the hook, so the requests of the start-up are
  // not in the log.
  PartyClient() {
    rig.Await(
        "both ids and Ann's role", [&] { return HasId(ann) && HasId(bo) && ann.CanPress("Solo"); }, 20);
    // Looks at `change` on each request, so a test may replace it at any time; while it is empty,
    // replies pass untouched. The request is logged first, so it is already counted when `change`
    // runs.
    rig.Web().tamper = [this](std::string_view target, web::Response& response) {
      asked.push_back({rig.Now(), std::string(target)});
      if (change) change(target, response);
    };
  }

  static bool HasId(const ScriptedPlayer& player) { return player.client.prefs.Has(keys::Myid); }
  /// Bo's party as the site tells him of it, with Ann, its leader, at that place.
  static std::string AnnsPartyWithHerAt(std::string_view where) {
    // Each record is a name, an outfit, a state and a place, parted by ✢ and ended by ❂. Two NONE
    // records fill the party up to its four slots.
    return fmt::format("Ann✢3✢online✢{}❂Bo✢1✢online✢LOBBY❂NONE✢1✢offline✢LOBBY❂NONE✢1✢offline✢LOBBY❂", where);
  }
  /// Bo asks to join the party of the player of that name, as a friend row's join button does.
  bool Ask(const char* leader) {
    return bo.client.scene.FindFirst<ConvertRequsetJoinLobby>()->AreyouWantRequsetJoin(leader);
  }
  /// When the site answered that script, for queries that hold `containing`.
  std::vector<double> Times(std::string_view script, std::string_view containing = "") const {
    std::vector<double> times;
    for (const auto& [at, target] : asked) {
      if (target.starts_with(script) && target.find(containing) != target.npos) times.push_back(at);
    }
    return times;
  }
  // The same match that Times makes, for use inside a `change` that must tell one client's query
  // from another's.
  static bool Asks(std::string_view target, std::string_view script, std::string_view containing) {
    return target.starts_with(script) && target.find(containing) != target.npos;
  }
  static std::vector<double> Gaps(const std::vector<double>& times) {
    // There is one gap fewer than there are times, so seven requests give six. With fewer than two
    // times there is none.
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
  }
  void ExpectGaps(std::string_view script, std::string_view containing, double seconds, std::size_t atLeast) {
    const std::vector<double> gaps = Gaps(Times(script, containing));
    // Without a least number of gaps, a poll that had stopped would pass, since the loop below
    // would have nothing to check.
    ASSERT_GE(gaps.size(), atLeast) << script;
    for (const double gap : gaps) EXPECT_NEAR(gap, seconds, 0.1) << script;
  }

  // The rig comes first because both players are made from it. The log and `change` are ready
  // before the constructor's body hands them to the hook.
  Rig rig{GameCatalog()};
  ScriptedPlayer& ann = EnterLobby(rig, "Ann");
  ScriptedPlayer& bo = EnterLobby(rig, "Bo");
  std::vector<std::pair<double, std::string>> asked;
  std::function<void(std::string_view target, web::Response&)> change;
};

TEST_F(PartyClient, TheLeaderHasSixSecondsToAcceptAndOnlyARequestLeftUnansweredIsDeleted) {
  // The unanswered request has to come first: once Ann has accepted, Bo is in her party and the
  // other case could not be played.
  for (const bool accepts : {false, true}) {
    SCOPED_TRACE(accepts ? "accepted" : "left alone");
    const std::size_t deletes = Times(web::kDeleteLobbyRequest).size();
    ASSERT_TRUE(Ask("Ann"));
    rig.Await(
        "the request on the leader's screen", [&] { return ann.CanPress("AcceptReq"); }, 10);
    const double shown = rig.Now();
    if (accepts) {
      // Half a second before the six seconds run out, so the answer is late but still counts.
      rig.Run(5.5);
      Press(rig, ann, "AcceptReq");
      AwaitText(rig, bo, "READY");
      rig.Run(3);
      EXPECT_EQ(Times(web::kDeleteLobbyRequest).size(), deletes);
    } else {
      rig.Await(
          "the request to go", [&] { return !ann.CanPress("AcceptReq"); }, 10);
      EXPECT_NEAR(rig.Now() - shown, 6, 0.1);
      rig.Run(1);
      EXPECT_EQ(Times(web::kDeleteLobbyRequest).size(), deletes + 1);
      // Ask returns false while an earlier request is open, so this tries again until the first
      // one has ended. The try that succeeds opens a request of its own.
      rig.Await(
          "Bo to give up", [&] { return Ask("Nobody"); }, 20);
      // Lets the request to Nobody run out, with its seven checks two seconds apart, or the next
      // pass could not ask.
      rig.Run(20);
    }
  }
  AwaitPartySize(rig, ann, 2);
  EXPECT_FALSE(ann.CanPress("Solo")) << "a leader with members can only start";
  EXPECT_TRUE(ann.CanPress("Start"));
  EXPECT_TRUE(bo.client.prefs.Has(keys::SquadLobby) && ann.client.prefs.Has(keys::SquadLobby));
}

TEST_F(PartyClient, AnAskerChecksSevenTimesTwoSecondsApartThenGivesUp) {
  struct Case {
    int acceptedAtCheck;  // 0: never.
    bool joins;
  };
  int checks = 0, acceptedAt = 0;
  change = [&](std::string_view target, web::Response& response) {
    if (target.starts_with(web::kGetLobbyRequest)) response.text = "❂no❂";  // Ann never sees it.
    // Counts just the checks, as the second half is not evaluated for other scripts. The count is
    // raised before it is compared, so with `acceptedAt` at 0 it never matches, and with 7 the
    // last check brings the leader's name.
    if (target.starts_with(web::kCheckMyRequsetJoin) && ++checks == acceptedAt) response.text = "Ann";
  };
  for (const Case each : {Case{0, false}, Case{7, true}}) {
    SCOPED_TRACE(each.acceptedAtCheck);
    asked.clear();
    checks = 0;
    acceptedAt = each.acceptedAtCheck;
    ASSERT_TRUE(Ask("Ann"));
    rig.Run(20);
    EXPECT_EQ(checks, 7);
    // Seven checks make six gaps. The log was emptied for this case, so the pause since the last
    // one is not among them.
    ExpectGaps(web::kCheckMyRequsetJoin, "", 2, 6);
    EXPECT_EQ(bo.client.prefs.Get(keys::NameMaster) == "Ann", each.joins);
    EXPECT_TRUE(Ask("Nobody")) << "a new request may go out";
    rig.Run(20);
  }
}

TEST_F(PartyClient, AFullPartyEndsTheRequestWithoutACheck) {
  change = [](std::string_view target, web::Response& response) {
    if (target.starts_with(web::kRequestJoinLobby)) response.text = "❂full❂";
  };
  ASSERT_TRUE(Ask("Ann"));
  // No frame has run since the first request, so it is still open.
  EXPECT_FALSE(Ask("Ann")) << "one request at a time";
  rig.Run(5);
  EXPECT_TRUE(Times(web::kCheckMyRequsetJoin).empty());
  EXPECT_TRUE(Ask("Ann"));
}

TEST_F(PartyClient, ThePollsKeepTheirPeriods) {
  // Bo's client polls as well. Without the filter his times would fall between Ann's and spoil the
  // gaps.
  const std::string annsId = "id=" + ann.client.prefs.Get(keys::Myid);
  rig.Run(35);
  // The 35 seconds are enough wherever in its period a poll stands: five gaps of 5 s take at most
  // 30 s with the wait for the first, six of 4 s take 28, and one of 17 s takes 34.
  ExpectGaps(web::kCheckMyLobbyForMaster, "id=Ann", 5, 5);
  ExpectGaps(web::kGetLobbyRequest, annsId, 4, 6);
  ExpectGaps(web::kSendUpdate, "me=Ann", 17, 1);

  // After showing a request the leader looks again 8 s later.
  asked.clear();
  ASSERT_TRUE(Ask("Ann"));
  rig.Await(
      "the request on the leader's screen", [&] { return ann.CanPress("AcceptReq"); }, 10);
  const double shown = rig.Now();
  rig.Run(10);
  const std::vector<double> polls = Times(web::kGetLobbyRequest, annsId);
  // Must be later than `shown`, so the poll that brought the request is not taken for the next
  // one.
  const auto next = std::ranges::find_if(polls, [&](double at) { return at > shown; });
  ASSERT_NE(next, polls.end());
  EXPECT_NEAR(*next - shown, 8, 0.2);
}

TEST_F(PartyClient, AMemberFollowsWhatHisMastersPlaceSays) {
  ASSERT_TRUE(Ask("Ann"));
  Admit(rig, ann, bo);
  struct Case {
    const char* where;
    bool ready, connecting, inMatch, follows;
    int scene;  // The member's, half a second after the reply that tells him.
  };
  // The order counts: LOBBY after PLAYING shows that the match sign goes again, and the last row
  // comes last because it takes Bo out of the lobby. A room whose name ends in no known mode is
  // stored, but loads no scene.
  const Case cases[] = {
      {"CONNECTION", false, true, false, false, scenes::kLobby},
      {"PLAYING", true, false, true, false, scenes::kLobby},
      {"LOBBY", true, false, false, false, scenes::kLobby},
      {"Ann 17 - Somewhere else", false, true, false, true, scenes::kLobby},
      {"Ann 18 - Vorezod Ured", false, true, false, true, scenes::kHunters},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.where);
    change = [&](std::string_view target, web::Response& response) {
      if (!target.starts_with(web::kCheckLobbyFriend)) return;
      response.text = AnnsPartyWithHerAt(each.where);
    };
    // Counted after `change` is set, so the poll waited for is one that gets the new reply.
    const std::size_t polls = Times(web::kCheckLobbyFriend).size();
    rig.Await(
        "the member's next poll", [&] { return Times(web::kCheckLobbyFriend).size() > polls; }, 6);
    rig.Run(0.3);
    // The labels are read 0.3 s after the poll and the scene 0.4 s later, which leaves time for
    // the load that follows half a second after the reply.
    if (each.scene == scenes::kLobby) {
      EXPECT_EQ(bo.Sees("READY"), each.ready);
      EXPECT_EQ(bo.Sees("Connecting.."), each.connecting);
      EXPECT_EQ(bo.Sees("In Match"), each.inMatch);
    }
    rig.Run(0.4);
    EXPECT_EQ(bo.client.scene.Index(), each.scene);
    EXPECT_EQ(bo.client.prefs.Get(keys::IwantJoinCustumRoom) == each.where, each.follows);
  }
}

// A room that has closed is never opened again, but a new one may take its name, and he is not always there to see
// his master anywhere in between.
TEST_F(PartyClient, AMemberTurnedAwayFromAClosedRoomFollowsIntoANewRoomOfItsName) {
  ASSERT_TRUE(Ask("Ann"));
  Admit(rig, ann, bo);
  const std::string room = "Ann 18 - Vorezod Ured";
  // The rooms stand in for Ann's; her own client is busy in the lobby.
  Network& host = rig.AddClient().Get<Network>();
  // Rooms are met within one region, so the host must connect to Bo's.
  host.Connect(bo.client.Get<Network>().Region(), "5");
  Network& bos = bo.client.Get<Network>();
  rig.Await(
      "the host's connection", [&] { return host.IsReady(); }, 5);
  ASSERT_TRUE(host.CreateRoom(room, {}));
  rig.Await(
      "the host's room", [&] { return host.InRoom(); }, 5);
  // The second that follows lets the closing reach the service before Bo asks.
  host.SetRoomOpen(false);
  rig.Run(1);
  // True says no more than that the request went out. The refusal comes later and is seen in
  // LastClosedRoom.
  ASSERT_TRUE(bos.JoinRoom(room));
  rig.Await(
      "Bo to be turned away", [&] { return bos.LastClosedRoom() == room; }, 5);

  // Home again, he finds Ann still in that room.
  change = [&](std::string_view target, web::Response& response) {
    if (!target.starts_with(web::kCheckLobbyFriend)) return;
    response.text = AnnsPartyWithHerAt(room);
  };
  bo.client.LoadScene(scenes::kLobby);
  rig.Await(
      "Bo's home screen", [&] { return bo.CanPress("OpenFriends"); }, 10);
  // Waits for a poll made after the call, then 0.3 s for its reply to take effect.
  const auto awaitPoll = [&] {
    const std::size_t polls = Times(web::kCheckLobbyFriend).size();
    rig.Await(
        "Bo's next poll", [&] { return Times(web::kCheckLobbyFriend).size() > polls; }, 6);
    rig.Run(0.3);
  };
  awaitPoll();
  EXPECT_TRUE(bo.Sees("In Match"));
  EXPECT_FALSE(bo.client.prefs.Has(keys::IwantJoinCustumRoom)) << "he set out for the closed room";

  host.LeaveRoom();
  rig.Run(1);
  ASSERT_TRUE(host.CreateRoom(room, {}));
  // Bo's list must show the new room before his next poll, since the place in the reply is the
  // same text as before.
  rig.Await(
      "the new room in Bo's list", [&] { return std::ranges::count(bos.RoomList(), room, &RoomInfo::name) > 0; }, 5);
  awaitPoll();
  EXPECT_EQ(bo.client.prefs.Get(keys::IwantJoinCustumRoom), room);
  EXPECT_TRUE(bo.Sees("Connecting.."));
}

TEST_F(PartyClient, TheLeadersSecondSlotFindsTheWordsAnywhereInItsPlace) {
  struct Case {
    const char *second, *third;
    bool secondMarked, thirdMarked;
  };
  // Each row builds on the one before. In the second, the third slot stays marked from the first
  // row; in the last, it stays unmarked from the LOBBY row, though the same words as in row three
  // come in.
  const Case cases[] = {
      {"PLAYING", "PLAYING", true, true},
      {"Ann 1 - LOBBY", "Ann 1 - LOBBY", false, true},  // The third is left as the last reply had it.
      {"MY PLAYING ROOM", "MY PLAYING ROOM", true, true},
      {"LOBBY", "LOBBY", false, false},
      {"MY PLAYING ROOM", "MY PLAYING ROOM", true, false},
  };
  // The reply lists the others in the party without the leader, so its first record belongs to
  // `slots[1]` and its second to `slots[2]`.
  const auto& slots = ann.client.scene.FindFirst<LobbyPlayersInLobbyMaster>()->slots;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.second);
    change = [&](std::string_view target, web::Response& response) {
      if (!Asks(target, web::kCheckMyLobbyForMaster, "id=Ann")) return;
      response.text = fmt::format("Bo✢1✢online✢{}❂Cy✢2✢online✢{}❂NONE✢1✢offline✢LOBBY❂", each.second, each.third);
    };
    const std::size_t polls = Times(web::kCheckMyLobbyForMaster, "id=Ann").size();
    rig.Await(
        "the leader's next poll", [&] { return Times(web::kCheckMyLobbyForMaster, "id=Ann").size() > polls; }, 6);
    rig.Run(0.1);
    EXPECT_EQ(slots[1].inMatch->IsActive(), each.secondMarked);
    EXPECT_EQ(slots[2].inMatch->IsActive(), each.thirdMarked);
    EXPECT_TRUE(ann.CanPress("TouchPlayer3"));
  }
  // Alone again: every mark goes.
  change = {};
  // One full period of five seconds and a bit, so the site's real reply has come in.
  rig.Run(6);
  // Asks each mark for its own switch, so one left on beneath a hidden slot would be found too.
  for (const auto& slot : slots) EXPECT_FALSE(slot.inMatch->IsActiveSelf());
  EXPECT_TRUE(ann.CanPress("Solo"));
}

}  // namespace
}  // namespace zd
