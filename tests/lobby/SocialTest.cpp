/*
 * Checks the lobby's social side: friend lists and requests, the popup with its actions, the chat,
 * the top five table and the older friend and room scripts. Most tests play the site by a hook
 * that rewrites replies or notes when a script was asked, then let polls pass and read rows,
 * labels and buttons. FriendLists keeps the replies in members, so a test changes a string and
 * waits for the next polls. Chat sends its messages through one helper that tells whether a
 * request went out.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/Keys.h"
#include "common/Scenes.h"
#include "common/WebReply.h"
#include "content/scenes/GameCatalog.h"
#include "content/screens/Kit.h"
#include "harness/Home.h"
#include "harness/Party.h"
#include "lobby/Top5Player.h"
#include "lobby/chat/ChatUIscript.h"
#include "lobby/friends/AddFriendByName.h"
#include "lobby/friends/FriendRows.h"
#include "lobby/friends/FriendsManager.h"
#include "lobby/friends/TableScript.h"
#include "lobby/older/FindFriendNow.h"
#include "lobby/older/OlderLaunchers.h"
#include "lobby/party/PartyRecord.h"
#include "platform/input/Input.h"
#include "platform/net/Network.h"
#include "platform/render/Screen.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace zd {
namespace {

TEST(PartyRecords, AnOddFieldGetsItsDefaultAndAnUnfinishedRecordIsDropped) {
  // Ann's fifth field is ignored. Bob's 7x is not a whole number and gives outfit 1, away does not
  // count as online, and his blank place becomes LOBBY. NONE makes an empty slot, whose 9 is
  // dropped for outfit 1. Cy's record has no closing ❂ and is left out, so three remain.
  const auto party = ReadParty(WebReply("Ann✢7✢online✢PLAYING✢extra❂Bob✢7x✢away✢❂NONE✢9✢✢❂Cy"));
  ASSERT_EQ(party.size(), 3u);
  EXPECT_EQ(std::tie(party[0].outfit, party[0].online, party[0].where), std::tuple(7, true, "PLAYING"));
  EXPECT_EQ(std::tie(party[1].outfit, party[1].online, party[1].where), std::tuple(1, false, "LOBBY"));
  EXPECT_TRUE(party[2].IsEmpty());
  EXPECT_EQ(party[2].outfit, 1) << "an empty slot wears the first outfit";
}

TEST(Friends, RegionSwitchesLeaveOneChainOfPolls) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  // Seven seconds before each switch let the polls get going in the region that is about to be
  // left.
  for (const char* region : {"Asia", "America", "Europe"}) {
    rig.Run(7);
    Press(rig, player, "Region");
    Press(rig, player, region);
  }
  rig.Run(10);
  const int friends = rig.Web().TimesAsked(web::kGetFriends), requests = rig.Web().TimesAsked(web::kGetRequest);
  // One chain asks about every six seconds, so about ten times in 61 s. A second chain left over
  // from a switch would make it about twenty.
  rig.Run(61);
  EXPECT_NEAR(rig.Web().TimesAsked(web::kGetFriends) - friends, 10, 1);
  EXPECT_NEAR(rig.Web().TimesAsked(web::kGetRequest) - requests, 10, 1);
}

TEST(Friends, ARequestSentBeforeTheIdArrivesWaitsForItOrSaysWhy) {
  Rig rig(GameCatalog());
  ScriptedPlayer& ann = EnterLobby(rig, "Ann");
  ScriptedPlayer& bo = EnterLobby(rig, "Bo");
  // Without this the test would prove nothing: the request has to be sent while there is no id
  // yet.
  ASSERT_FALSE(bo.client.prefs.Has(keys::Myid)) << "the id comes a few seconds after the connection";
  AddByName(rig, bo, "Ann");
  Press(rig, ann, "OpenFriends");
  Press(rig, ann, "ShowRequests");
  AwaitText(rig, ann, "Bo");

  // Set once Bo's request has arrived, so the failing script hits Cy alone.
  rig.Web().tamper = [](std::string_view target, web::Response& response) {
    if (target.starts_with(web::kGetId)) response.status = 500;
  };
  ScriptedPlayer& cy = EnterLobby(rig, "Cy");
  for (const char* control : {"OpenFriends", "AddByName", "FriendName"}) Press(rig, cy, control);
  cy.Type("Ann");
  Press(rig, cy, "AddFriendByN");
  AwaitText(rig, cy, "Try again soon");
  EXPECT_EQ(rig.Web().TimesAsked(web::kSendRequest), 1) << "only Bo's request went out";
  const std::string cysId = fmt::format("{}?id=Cy", web::kGetId);
  // The query is part of the text that is counted, so the ids asked for by Ann and Bo are not
  // included. A failed request is not repeated, unlike a refused one, which is asked again after
  // five seconds.
  EXPECT_EQ(rig.Web().TimesAsked(cysId), 1) << "a failed id request waits for a new start";
  EXPECT_TRUE(cy.CanPress("AddFriendByN"));
}

TEST(Friends, TheIdIsAskedThreeSecondsAfterTheLobbyAndEveryFiveWhileRefusedThenTheListsFollow) {
  Rig rig(GameCatalog());
  ScriptedPlayer& ann = EnterLobby(rig, "Ann");
  // Lets the first id arrive, so that deleting it below makes Ann ask for a new one.
  rig.Run(10);
  std::vector<double> ids, friends, requests;
  int refusals = 2;
  rig.Web().tamper = [&](std::string_view target, web::Response& response) {
    if (target.starts_with(web::kGetId)) {
      ids.push_back(rig.Now());
      // Refuses the first two requests and lets the third through with the server's real answer.
      if (refusals-- > 0) response.text = web::kError;
    }
    if (target.starts_with(web::kGetFriends)) friends.push_back(rig.Now());
    if (target.starts_with(web::kGetRequest)) requests.push_back(rig.Now());
  };
  // A device without an id asks for one each time the relay's lobby is joined.
  ann.client.prefs.Delete(keys::Myid);
  const Network& network = ann.client.Get<Network>();
  Press(rig, ann, "Region");
  Press(rig, ann, "Asia");
  // Waits for the old lobby to be left first. Otherwise the next wait would be met at once by the
  // state from before the switch, and `joined` would be too early.
  rig.Await(
      "the switch to begin", [&] { return network.State() != NetworkState::JoinedLobby; }, 5);
  rig.Await(
      "the new region's lobby", [&] { return network.State() == NetworkState::JoinedLobby; }, 10);
  const double joined = rig.Now();
  // Forgets the polls from before the new lobby, which would not tell when the lists follow the
  // id.
  friends.clear();
  requests.clear();
  // The third request is due 3 + 5 + 5 = 13 seconds after joining, and the request list two
  // seconds after that.
  rig.Run(16);

  ASSERT_EQ(ids.size(), 3u);
  EXPECT_NEAR(ids[0] - joined, 3, 0.1);
  EXPECT_NEAR(ids[1] - ids[0], 5, 0.1);
  EXPECT_NEAR(ids[2] - ids[1], 5, 0.1);
  EXPECT_TRUE(ann.client.prefs.Has(keys::Myid));
  const auto first = [](const std::vector<double>& times, double after) {
    return *std::ranges::find_if(times, [&](double at) { return at > after; });
  };
  EXPECT_LT(first(friends, ids[2]) - ids[2], 0.2) << "the friends at once";
  EXPECT_NEAR(first(requests, ids[2]) - first(friends, ids[2]), 2, 0.2) << "the requests two seconds later";
}

/// Ann's friends and requests as a tampered server tells them, with Bo and Al in her party.
class FriendLists : public testing::Test {
 protected:
  // The hook reads the two strings at the time of each request, so a test just assigns a new
  // reply. It is set after Ann has entered the lobby, so her first requests got the server's own
  // answers.
  FriendLists() {
    rig.Web().tamper = [this](std::string_view target, web::Response& response) {
      if (target.starts_with(web::kGetFriends)) response.text = friends;
      if (target.starts_with(web::kGetRequest)) response.text = requests;
      // Only Ann's own poll is changed. It puts Bo and Al in her party, which their friend rows
      // must then mention.
      if (target.starts_with(web::kCheckMyLobbyForMaster) && target.find("id=Ann") != target.npos)
        response.text = "Bo✢1✢online✢LOBBY❂Al✢1✢offline✢LOBBY❂NONE✢1✢offline✢LOBBY❂";
    };
    Press(rig, ann, "OpenFriends");
  }
  const FriendsManager& Manager() const { return *ann.client.scene.FindFirst<FriendsManager>(); }
  // Rows are numbered from 1 in the order they are listed. The row must exist, so wait for a poll
  // before asking for it.
  const Object& Row(int number) const {
    return *Manager().friends.content->FindChild(fmt::format("Friend {}", number));
  }
  std::string Text(int number, const char* label) const { return Row(number).FindChild(label)->Get<Label>().text; }
  // Two periods and a second hold at least one whole poll after a change, wherever in its period
  // the manager stands. The period is read anew here, so a test that has raised it to 1000 must
  // not call this afterwards.
  void AwaitPolls() { rig.Run(2 * Manager().EveryXGetFriendsList + 1); }

  // One friend for each case: Al is offline but in the party, Bo online and in the party, Cy in a
  // match, Di in a state that is neither online nor offline, and Ed free to be joined. The two
  // strings stand above the rig and so outlive it.
  std::string friends = "  Al✢lobby✢offline❂Bo✢lobby✢online❂Cy✢inmatch✢online❂Di✢lobby✢away❂Ed✢lobby✢online❂";
  std::string requests = "❂nobody❂";
  Rig rig{GameCatalog()};
  ScriptedPlayer& ann = EnterLobby(rig, "Ann");
};

TEST_F(FriendLists, OnlineFriendsComeFirstAndSayWhereTheyAre) {
  AwaitPolls();
  struct Case {
    const char *name, *state, *where;
    bool joinable;
  };
  // The online friends keep the order of the reply, and Al moves behind them although he came
  // first. Joining is offered for Ed alone: Bo and Al are already in the party, and Cy is in a
  // match.
  const Case rows[] = {{"Bo", "Online", "In Lobby - Joined With You", false},
                       {"Cy", "Online", "In Match", false},
                       {"Ed", "Online", "In Lobby", true},
                       {"Al", "Offline", "- Joined With You", false}};
  for (int number = 1; number <= 4; ++number) {
    const Case& row = rows[number - 1];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Text(number, "Name"), row.name);
    EXPECT_EQ(Text(number, "State"), row.state);
    EXPECT_EQ(Text(number, "Where"), row.where);
    EXPECT_EQ(Row(number).FindChild("ButtonJoin")->IsActiveSelf(), row.joinable);
  }
  EXPECT_FALSE(Manager().friends.content->FindChild("Friend 5")) << "a friend neither online nor offline has no row";
  // Rows lie 105 apart, at -45, -150, -255 and -360.
  EXPECT_EQ(Row(1).Get<AnchoredRect>().position, Vec2(0, -45));
  EXPECT_EQ(Row(2).Get<AnchoredRect>().position, Vec2(0, -150));
  // Di counts neither among the three online nor among the four in all.
  EXPECT_TRUE(ann.Sees("FRIENDS (3/4)"));
  EXPECT_TRUE(Manager().ThereOnline->IsActiveSelf());

  // The content may still trade an online row for the first offline one.
  auto& sorter = Manager().friends.content->Get<SortFriendsByState>();
  // Row 2 is online and row 4 is the first offline one, so they change places: -150 becomes -360
  // and the other way round. The row objects keep their names, which is why they can still be
  // found by number.
  sorter.IamOnline(const_cast<Object&>(Row(2)));
  EXPECT_EQ(Row(2).Get<AnchoredRect>().position, Vec2(0, -360));
  EXPECT_EQ(Row(4).Get<AnchoredRect>().position, Vec2(0, -150));

  friends = "❂nobody❂";
  AwaitPolls();
  EXPECT_TRUE(ann.Sees("FRIENDS (0/0)"));
  EXPECT_FALSE(Manager().friends.content->FindChild("Friend 1"));
  EXPECT_FALSE(Manager().ThereOnline->IsActiveSelf());
}

TEST_F(FriendLists, AListLongerThanSevenRowsGrowsWithThem) {
  // Seven rows leave the height at 780. The eighth takes it to 848, while the width stays 550.
  for (const int rows : {7, 8}) {
    friends = "  ";
    for (int i = 0; i < rows; ++i) friends += fmt::format("F{}✢lobby✢online❂", i);
    AwaitPolls();
    EXPECT_EQ(Manager().friends.content->Get<AnchoredRect>().size, Vec2(550, rows == 7 ? 780 : 848));
  }
}

TEST_F(FriendLists, AnyAnswerButNobodyLightsTheRequestBadges) {
  // A reply of mere blanks lights the badges too, though it names nobody. The last case repeats
  // the first to show that they also go out again.
  for (const auto& [reply, lit] : {std::pair{"❂nobody❂", false}, {"  ", true}, {"  Fay❂", true}, {"❂nobody❂", false}}) {
    SCOPED_TRACE(reply);
    requests = reply;
    AwaitPolls();
    EXPECT_EQ(Manager().ThereRequest1->IsActiveSelf(), lit);
    EXPECT_EQ(Manager().ThereRequest2->IsActiveSelf(), lit);
  }
}

TEST_F(FriendLists, ThePopupsActionsLeaveASecondAfterThePressAndAnAddByNameTwo) {
  AwaitPolls();
  // Stops the polling for the rest of the test. The wait already begun still has the old period,
  // so that time plus a second is run to let it end; the next one then lasts 1000 s.
  const float period = std::exchange(ann.client.scene.FindFirst<FriendsManager>()->EveryXGetFriendsList, 1000);
  rig.Run(period + 1);
  struct Case {
    std::vector<const char*> opening;
    const char* action;
    std::string_view script;
    double seconds;
  };
  const Case cases[] = {{{"MoreOption"}, "Unfriendob", web::kUnfriend, 1},
                        {{"AddByName", "FriendName"}, "AddFriendByN", web::kSendRequest, 2}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.action);
    for (const char* control : each.opening) Press(rig, ann, control);
    // Compared as a string_view, since two plain C strings would be compared by their addresses.
    if (each.action == std::string_view("AddFriendByN")) ann.Type("Gus");
    // Lets a frame take in the last input before the count and the time are noted.
    rig.Step();
    const int before = rig.Web().TimesAsked(each.script);
    const double pressed = rig.Now();
    // Tap returns at once and runs no frames, so the delay is measured from the press itself.
    ann.Tap(each.action);
    rig.Await(
        "the request", [&] { return rig.Web().TimesAsked(each.script) > before; }, 5);
    EXPECT_NEAR(rig.Now() - pressed, each.seconds, 0.15);
  }
}

TEST_F(FriendLists, AddByNameSendsAnyNameButNoneOrOneToThreeBlanks) {
  AwaitPolls();
  Press(rig, ann, "AddByName");
  const AddFriendByName& panel = *ann.client.scene.FindFirst<AddFriendByName>();
  for (const auto& [typed, sent] : {std::pair{"", false}, {" ", false}, {"   ", false}, {"    ", true}}) {
    // Written straight into the field, so each case starts from exactly this text and not from
    // what the last one left.
    panel.InputT->text = typed;
    const int before = rig.Web().TimesAsked(web::kSendRequest);
    Press(rig, ann, "AddFriendByN");
    // Longer than the two seconds an add by name waits before it sends, so a request that is going
    // to leave has left.
    rig.Run(3);
    EXPECT_EQ(rig.Web().TimesAsked(web::kSendRequest) - before, sent ? 1 : 0) << '"' << typed << '"';
  }
}

TEST_F(FriendLists, ThePopupOffersWhatFitsThePlaceItWasOpenedFrom) {
  AwaitPolls();
  using enum TableScript::Action;
  struct Case {
    const char* place;
    std::function<void(TableScript&)> open;
    std::set<TableScript::Action> offered;
  };
  // The first flag says that the one looking is the leader, the second that the slot is his own.
  // For the leader the second makes no difference, while a member gets the way out on his own slot
  // and an invitation on another's.
  const Case cases[] = {
      {"a member's slot, to the leader",
       [](TableScript& popup) { popup.WhatisTybeLobby("Bo", true, false); },
       {AddFriend, KickPlayer}},
      {"the leader's own slot, to him",
       [](TableScript& popup) { popup.WhatisTybeLobby("Ann", true, true); },
       {AddFriend, KickPlayer}},
      {"his own slot, to a member",
       [](TableScript& popup) { popup.WhatisTybeLobby("Ann", false, true); },
       {ExitFormLobby}},
      {"another slot, to a member", [](TableScript& popup) { popup.WhatisTybeLobby("Bo", false, false); }, {AddFriend}},
      {"a friend row", [](TableScript& popup) { popup.FriendMoreOption("Bo"); }, {UnFriend, BlockFriendd}},
      {"a chat line", [](TableScript& popup) { popup.PersonFromChat("Bo"); }, {AddFriend, JoinLobby}},
  };
  // The popup's template is kept by the friend rows, so a poll must have built one before this
  // line.
  const Template& popupTemplate = Row(1).Get<NewObjFriende>().Tablee;
  for (const Case& c : cases) {
    TableScript& popup = TableScript::Open(ann.client.scene, popupTemplate);
    c.open(popup);
    // Goes through all actions and not just the offered ones, so a button shown by mistake fails
    // as well.
    for (int action = 0; action < TableScript::kActionCount; ++action) {
      EXPECT_EQ(popup.buttons[action]->IsActiveSelf(), c.offered.contains(TableScript::Action(action)))
          << c.place << ", action " << action;
    }
    popup.ExitNow();
    rig.Step();
  }
}

TEST_F(FriendLists, NoRowTextRunsUnderItsButtonsOnASmallScreenOrAWide) {
  // A new size takes effect on the screen that is already open; the polls that follow rebuild the
  // rows at that size.
  for (const Vec2 size : {Vec2(800, 480), Vec2(1280, 720)}) {
    ann.client.Get<Screen>().size = size;
    AwaitPolls();
    int checked = 0;
    for (const Object* row : Manager().friends.content->Children()) {
      for (const char* text : {"Name", "State", "Where"}) {
        for (const char* button : {"ButtonJoin", "MoreOption", "ShowDeleteFriendTable"}) {
          const Object *label = row->FindChild(text), *control = row->FindChild(button);
          // A button that is missing or hidden can't cover anything. In the list above, three of
          // the four rows show no join button.
          if (!label || !control || !label->IsActive() || !control->IsActive()) continue;
          ++checked;
          EXPECT_TRUE(ScreenRect(*label).Intersection(ScreenRect(*control)).IsEmpty())
              << row->Name() << ": " << text << " under " << button << " at " << size.x << "x" << size.y;
        }
      }
    }
    // Keeps the test from passing with nothing compared. Four rows with three texts and three
    // buttons make 36 pairs, and the three hidden join buttons take away nine, which leaves at
    // most 27.
    EXPECT_GE(checked, 20);
    EXPECT_TRUE(ann.Sees("In Lobby - Joined With You"));
  }
}

TEST_F(FriendLists, TheLocalDeleteStrikesTheNameFromTheDevicesList) {
  AwaitPolls();
  // So that no poll rebuilds the rows under the finger.
  const float period = std::exchange(ann.client.scene.FindFirst<FriendsManager>()->EveryXGetFriendsList, 1000);
  rig.Run(period + 1);
  // Ed's name is stored under number 3, and his row is the third as well. Bo, whose row is pressed
  // first, has no key on the device.
  ann.client.prefs.Set(keys::FriendNumber(3), "Ed");
  // Opens the question, cancels it and opens it again, to show that a cancel does not block the
  // next try.
  for (const char* control : {"ShowDeleteFriendTable", "CancelDeleteFriend", "ShowDeleteFriendTable"}) {
    Press(rig, ann, control);
  }
  EXPECT_TRUE(ann.Sees("Remove from this device?"));
  Press(rig, ann, "DeleteFriend");
  EXPECT_FALSE(ann.Sees("Remove from this device?"));
  // The delete goes by the name in the row. Bo's matches no stored key, so Ed's is left alone.
  EXPECT_TRUE(ann.client.prefs.Has(keys::FriendNumber(3))) << "Bo's row was the first";
  const_cast<Object&>(Row(3)).Get<NewObjFriende>().DeleteFriend();
  EXPECT_FALSE(ann.client.prefs.Has(keys::FriendNumber(3)));
  // The row is looked for a frame after the delete, when its removal has taken effect.
  rig.Step();
  EXPECT_FALSE(Manager().friends.content->FindChild("Friend 3"));
}

TEST_F(FriendLists, TheLocalDeleteOfANamelessRowTakesOnlyAKeyThatExists) {
  friends = "  ✢lobby✢online❂Ed✢lobby✢online❂";
  AwaitPolls();
  const float period = std::exchange(ann.client.scene.FindFirst<FriendsManager>()->EveryXGetFriendsList, 1000);
  rig.Run(period + 1);
  // Finds the row by its blank name label and not by number, and gives null once there is none.
  const auto nameless = [&] {
    const auto rows = Manager().friends.content->Children();
    const auto found =
        std::ranges::find_if(rows, [](Object* row) { return row->FindChild("Name")->Get<Label>().text.empty(); });
    return found == rows.end() ? nullptr : *found;
  };
  ASSERT_TRUE(nameless());
  // The one key on the device holds another name, so this first delete matches nothing: both the
  // key and the row stay.
  ann.client.prefs.Set(keys::FriendNumber(2), "Ed");
  nameless()->Get<NewObjFriende>().DeleteFriend();
  rig.Step();
  EXPECT_TRUE(nameless()) << "no key holds an empty name";
  EXPECT_TRUE(ann.client.prefs.Has(keys::FriendNumber(2)));

  // Now a key exists whose stored name is as blank as the row's. The same delete takes the key and
  // the row with it.
  ann.client.prefs.Set(keys::FriendNumber(7), "");
  nameless()->Get<NewObjFriende>().DeleteFriend();
  rig.Step();
  EXPECT_FALSE(ann.client.prefs.Has(keys::FriendNumber(7)));
  EXPECT_FALSE(nameless());
}

TEST(Friends, AnEmptyListSaysHowToFillIt) {
  Rig rig(GameCatalog());
  ScriptedPlayer &ann = EnterLobby(rig, "Ann"), &bob = EnterLobby(rig, "Bob");
  constexpr std::string_view kNoFriends = "No friends yet. Add one by name, or tap a line in the chat.",
                             kNoRequests = "No friend requests yet.";
  for (const char* control : {"OpenFriends", "ShowRequests"}) Press(rig, ann, control);
  rig.Run(5);
  EXPECT_TRUE(ann.Sees(kNoRequests));
  AddByName(rig, bob, "Ann");
  AwaitText(rig, ann, "Bob");
  // Checked once Bob's row has come, because the notice and a row must not be shown together.
  EXPECT_FALSE(ann.Sees(kNoRequests));
  // Accepting makes Bob a friend who is online, so the heading counts one of one.
  PressRow(rig, ann, "ButtonAccept", [&] { return ann.Sees("FRIENDS (1/1)"); });
  Press(rig, ann, "ShowFriends");
  rig.Run(5);
  EXPECT_TRUE(ann.Sees("Bob"));
  EXPECT_FALSE(ann.Sees(kNoFriends));
}

/// Ann with the chat open.
class Chat : public testing::Test {
 protected:
  Chat() { Press(rig, ann, "OpenChat"); }
  /// Types into the emptied field and presses send. True if the message went out.
  bool Say(const std::string& message) {
    // The request count before and after tells whether the message left. The field is emptied
    // because a message that was held back stays in it. The send button must be pressable by then,
    // as Tap fails the run otherwise; after a message that went out it is shut for four seconds.
    const int sent = rig.Web().TimesAsked(web::kSendMessege);
    Press(rig, ann, "InputMessege");
    ann.client.scene.FindFirst<ChatUIscript>()->InputMessege->text.clear();
    ann.Type(message);
    // The typed text needs a frame to reach the field before the button is pressed.
    rig.Step();
    ann.Tap("SendMessege");
    rig.Run(0.2);
    return rig.Web().TimesAsked(web::kSendMessege) > sent;
  }
  std::string Field() const { return ann.client.scene.FindFirst<ChatUIscript>()->InputMessege->text; }

  Rig rig{GameCatalog()};
  ScriptedPlayer& ann = EnterLobby(rig, "Ann");
};

TEST_F(Chat, BlankAndFilteredMessagesStayAndAnyOtherGoesInLowerCase) {
  struct Case {
    const char* typed;
    bool sent;
    const char* field;  // What the field shows afterwards.
  };
  // The filter judges the message as a whole: fish is held back, but fish and chips goes out. One
  // blank and three blanks are held back, while two are sent. A filtered message stays in the
  // field in lower case, and a sent one leaves the field bare.
  const Case cases[] = {{"", false, ""},         {" ", false, " "},        {"   ", false, "   "},
                        {"FISH", false, "fish"}, {"Dick", false, "dick"},  {"fish and chips", true, ""},
                        {"  ", true, ""},        {"Hello There", true, ""}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.typed);
    // Lets the four-second pause after the last sent message run out, so that each case is judged
    // by its text alone.
    rig.Run(4.1);
    EXPECT_EQ(Say(each.typed), each.sent);
    rig.Run(0.5);
    EXPECT_EQ(Field(), each.field);
  }
  AwaitText(rig, ann, "Ann:hello there");
}

TEST_F(Chat, OneMessageGoesOutInFourSecondsAFailedOneStaysAndTheTickerShowsTheNewest) {
  EXPECT_TRUE(Say("one"));
  rig.Run(3.5);
  EXPECT_FALSE(ann.CanPress("SendMessege"));
  // The field's Enter sends too, but not before the four seconds are out.
  Press(rig, ann, "InputMessege");
  // This stays unsent in the field, where the next Say clears it away.
  ann.Type("two");
  Input& keys = ann.client.Get<Input>();
  keys.Press(InputKey::Return);
  rig.Step();
  keys.Release(InputKey::Return);
  rig.Run(0.2);
  EXPECT_EQ(rig.Web().TimesAsked(web::kSendMessege), 1);
  // The four seconds are over by now: 0.2 s went by in the first Say, then 3.5 s, then 0.2 s, and
  // the frames of the presses make up the rest.
  EXPECT_TRUE(Say("three"));

  rig.Run(4.1);
  rig.Web().Stop();
  // The pause is over, so the button answers, but the stopped server gets no request to count. The
  // text must still be in the field a second later.
  EXPECT_FALSE(Say("lost"));
  rig.Run(1);
  EXPECT_EQ(Field(), "lost");
  rig.Web().Restart();

  // The home screen's ticker shows the newest line once the window is closed.
  Press(rig, ann, "Close");
  // Neither two nor lost reached the server, so three is the newest line even after the restart.
  AwaitText(rig, ann, "Ann: three");

  // A reply in another character set that it names is read in that set.
  rig.Web().textType = "text/plain; Charset=ISO-8859-1";
  // In ISO-8859-1 the byte E9 is é. On its own it is not valid UTF-8, so a reply read in the wrong
  // set would not show the word as expected.
  rig.Web().tamper = [](std::string_view target, web::Response& response) {
    if (target.starts_with(web::kLastOneChat)) response.text = "Ann: caf\xE9";
  };
  AwaitText(rig, ann, "Ann: café");
}

std::vector<double> Gaps(const std::vector<double>& times) {
  std::vector<double> gaps;
  // Fewer than two times give no gap at all, so callers check first that there are enough.
  for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
  return gaps;
}

TEST_F(Chat, TheOpenWindowAsksEveryTwoSecondsAndTheTickerEverySixWhileItShows) {
  std::vector<double> lines, ticker;
  rig.Web().tamper = [&](std::string_view target, web::Response&) {
    if (target.starts_with(web::kChat)) lines.push_back(rig.Now());
    if (target.starts_with(web::kLastOneChat)) ticker.push_back(rig.Now());
  };
  // At one request in two seconds, 13 seconds hold at least six, wherever the period stands at the
  // start.
  rig.Run(13);
  EXPECT_TRUE(ticker.empty()) << "the open window covers the ticker";
  ASSERT_GE(lines.size(), 6u);
  for (const double gap : Gaps(lines)) EXPECT_NEAR(gap, 2, 0.1);

  Press(rig, ann, "Close");
  // Drops what the open window asked for up to the press, so that whatever is logged from here on
  // came from a closed one.
  lines.clear();
  // Three periods of the ticker and a second more, hence at least three requests.
  rig.Run(19);
  EXPECT_TRUE(lines.empty()) << "a closed window asks for nothing";
  ASSERT_GE(ticker.size(), 3u);
  for (const double gap : Gaps(ticker)) EXPECT_NEAR(gap, 6, 0.1);
}

TEST(TopFive, ShowsTheServersRowsInOrderOrPlaceholdersWhenItsRequestsFail) {
  struct Case {
    bool fails;
    std::vector<std::string> names, points;
  };
  // Here just ❂ parts the entries, so the ✢ in the second name is kept as part of it. Three
  // entries leave the last two rows blank, while a failure fills all five with placeholders.
  const Case cases[] = {
      {false, {"Ann", "Bo✢b", "Cy", "", ""}, {"900", "800", "7", "", ""}},
      {true,
       {"Drifter", "Nightjar", "Pinecone", "Sandpiper", "Tumbleweed"},
       {"20600", "19200", "13700", "11200", "10300"}},
  };
  for (const Case& each : cases) {
    Rig rig(GameCatalog());
    rig.Web().tamper = [&](std::string_view target, web::Response& response) {
      // The path is cut short on purpose, so that its beginning matches the names and the points
      // alike.
      if (each.fails && target.starts_with("/gamedata/top5")) response.status = 500;  // Both lists.
      if (!each.fails && target.starts_with(web::kTop5Points)) response.text = "  900❂800❂7❂";
      if (!each.fails && target.starts_with(web::kTop5)) response.text = "  Ann❂Bo✢b❂Cy❂";
    };
    const ScriptedPlayer& player = EnterLobby(rig, each.fails ? "Dov" : "Eve");
    const auto& table = *player.client.scene.FindFirst<Top5Player>();
    // The text is switched on when the table has been filled, so the rows are not read before
    // that.
    rig.Await(
        "the table", [&] { return table.AllText->IsActive(); }, 10);
    for (std::size_t row = 0; row < Top5Player::kRows; ++row) {
      EXPECT_EQ(table.names[row]->text, each.names[row]) << row;
      EXPECT_EQ(table.points[row]->text, each.points[row]) << row;
    }
  }
}

void BuildOlderRow(Object& root) {
  root.Add<AnchoredRect>();
  auto& row = root.Add<ObjFriende>();
  // One label serves all three fields, so whatever the row writes last stands there. That is
  // enough here, as the test does not read the row's text.
  row.TextNamePlayer = row.StatePlayer = row.WhereisPlayerText = root.Add<Label>();
  row.IconStatePlayer = root.Add<Image>();
  row.ButtonJoin = root.AddChild("ButtonJoin");
  row.DeletePanal = root.AddChild("DeletePanal");
}

TEST(OlderScripts, MakeARoomJoinItAndFindAFriendInIt) {
  Rig rig(GameCatalog());
  Client &host = rig.AddClient(), &guest = rig.AddClient(), &seeker = AddPlayer(rig, "Cyd");
  host.Get<Network>().SetNickname("Ann");
  auto& screen = host.scene.Create("Screen").Add<LobbyConnected>();
  // A single sign stands in for all three fields, so one look at `panal` tells about each of them.
  screen.LoadingImag = screen.panal = screen.lobbyconeeed = host.scene.Create("Sign");
  screen.JoinLobby();
  rig.Await(
      "the sign to go", [&] { return !screen.panal->IsActive(); }, 5);
  // Nobody has made a room yet, so the host ends up in a new one, where the guest then finds him.
  screen.JoinRandomRoom();
  rig.Run(1);
  ASSERT_TRUE(host.Get<Network>().InRoom());
  EXPECT_FALSE(screen.panal->IsActive()) << "the sign stays away in the room";
  // Adding the script is all the guest does: it connects and enters a room by itself.
  guest.scene.Create("Launcher").Add<LauncherToLobby>();
  rig.Await(
      "the guest in the room", [&] { return guest.Get<Network>().InRoom(); }, 5);

  // Set before connecting, so that it already holds when the connection is made.
  seeker.Get<Network>().autoJoinLobby = true;
  seeker.Get<Network>().Connect("1");
  Object& root = kit::Layer(seeker.scene, "List");
  const Label& heading = root.Add<Label>();
  auto& list = root.Add<FindFriendNow>();
  list.ChatUI = root;
  list.NoFrienndsText = list.NoFrienndsText2 = list.Loading = root.AddChild("Notice");
  list.FriendScrool = kit::Group(root, "Rows");
  // Rows are built by the function above, since the list makes them while it refreshes.
  list.FriendObject = {"Row", BuildOlderRow};
  list.FriendName = root.AddChild("Name").Add<InputField>();
  // Stores two friends under the numbers 1 and 2, and no client bears the second name.
  for (const char* name : {"Ann", "Nobody"}) {
    list.FriendName->Insert(name);
    list.AddFriend();
  }
  // Calls the refresh twice with two seconds before each. The heading is read straight after the
  // second call, with no frame between, so it shows what the client knew by then: one of two
  // friends online.
  for (int refresh = 0; refresh < 2; ++refresh) {
    rig.Run(2);
    list.GetFriendsState();
  }
  EXPECT_EQ(heading.text, "FRIENDS (1/2)");
  // Deleted before joining, because the join takes the seeker to another scene and away from these
  // rows.
  seeker.scene.Find("Friend 2")->Get<ObjFriende>().DeleteFriend();
  EXPECT_FALSE(seeker.prefs.Has(keys::FriendNumber(2)));
  seeker.scene.Find("Friend 1")->Get<ObjFriende>().JoinRoomFriend();
  // The host, the guest and now the seeker make three, counted from the host's side.
  rig.Await(
      "the friend's room", [&] { return host.Get<Network>().Players().size() == 3; }, 10);
  EXPECT_EQ(seeker.scene.Index(), scenes::kIslandLush);
}

}  // namespace
}  // namespace zd
