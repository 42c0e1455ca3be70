/*
 * Runs several clients in one simulated room, over a link with set latency and loss, and checks
 * what each of them hears, sees and is told. Objects are found on each client by view id: Original
 * is Ann's own figure and Copy is what Bo has of it. A test sends, lets the rig run and then
 * compares, since calls are delivered only as time passes. Errors that a test expects have to be
 * allowed first; a dropped call otherwise ends the run with RunFailure.
 */
#include <gmock/gmock.h>

#include "harness/ProbeRoom.h"
#include "platform/animation/Animator.h"
#include "platform/net/TransformSync.h"

namespace zd::probe {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Heard = Probe::Heard;

Network& Net(Client& client) { return client.Get<Network>(); }
Probe& Board(Client& client) { return *FindProbe(client, kBoardView); }

template <int kLatencyMs, int kLossPercent>
struct TwoInARoom : testing::Test {
  TwoInARoom() { rig.Run(3); }
  Object& Original() { return *GuestOf(ann).figure; }
  Object& Copy() { return FindProbe(bo, FigureView(ann))->Self(); }

  // The rig has to be declared before the two who join it, and Ann before Bo, since the tests
  // count on her being the master. The constructor's body runs after both have joined.
  Rig rig{MakeCatalog(), {.link = {kLatencyMs, kLossPercent}}};
  Client& ann = Join(rig, "Ann");
  Client& bo = Join(rig, "Bo");
};
using NetworkTest = TwoInARoom<100, 0>;
using SyncTest = TwoInARoom<200, 10>;

TEST_F(NetworkTest, CallsReachWhomTheyAddressAndTheSenderWithoutARoundTrip) {
  Board(ann).View().Send(Note, To::All, 1);
  Board(ann).View().Send(Note, To::Others, 2);
  Board(ann).View().Send(Note, To::AllBuffered, 3);
  // Send does not call the sender's own handler on the spot. One step later it has run, with no
  // wait for an answer over the link.
  EXPECT_THAT(Board(ann).heard, IsEmpty());
  rig.Step();
  EXPECT_THAT(Board(ann).heard, ElementsAre(Heard{1, 1}, Heard{1, 3}));
  rig.Run(1);
  EXPECT_THAT(Board(ann).heard, SizeIs(2));
  EXPECT_THAT(Board(bo).heard, ElementsAre(Heard{1, 1}, Heard{1, 2}, Heard{1, 3}));

  rig.Quit(ann);
  Client& late = Join(rig, "Cy");
  rig.Run(1);
  // Only the buffered call is kept for late arrivals, and it still carries Ann's number although
  // she has left.
  EXPECT_THAT(Board(late).heard, ElementsAre(Heard{1, 3}));
}

TEST_F(NetworkTest, EveryArgumentTypeArrives) {
  constexpr Call<bool, int, float, std::string, Vec3, Quat> kAll{"All", From::AnyMember};
  testing::MockFunction<void(bool, int, float, std::string, Vec3, Quat)> handler;
  EXPECT_CALL(handler, Call(true, -7, 0.4f, "سلام", Vec3(1, 2, 3), Euler(10, 20, 30)));
  Board(bo).View().On(kAll, Board(bo), handler.AsStdFunction());
  Board(ann).View().Send(kAll, To::Others, true, -7, 0.4f, "سلام", {1, 2, 3}, Euler(10, 20, 30));
  rig.Run(1);
}

TEST_F(NetworkTest, BadCallsAreDroppedAndLogged) {
  rig.AllowErrors("all");
  NetworkView& view = Board(ann).View();
  view.Send(Call<>{"Unheard", From::AnyMember}, To::Others);
  view.Send(Call<float>{"Note", From::AnyMember}, To::Others, 1);
  view.Send(Call<int, int>{"Note", From::AnyMember}, To::Others, 1, 2);
  view.Send(Call<float>{"Note", From::AnyMember}, To::Others, NAN);
  view.Send(Call<std::string>{"Note", From::AnyMember}, To::Others, "\xFF");
  ann.scene.Create("Only here").Add<NetworkView>(2).Send(Note, To::Others, 1);
  rig.Run(1);
  EXPECT_THAT(Board(bo).heard, IsEmpty());
  // These four fail at the receiver: an unknown name, a wrong type, a wrong count and an object
  // that Bo does not have. The NaN and the text that is not valid UTF-8 are stopped before they
  // are sent.
  EXPECT_EQ(rig.TimesLogged("Dropped call"), 4);
  EXPECT_EQ(rig.TimesLogged("cannot be sent"), 2);
}

TEST_F(NetworkTest, ACallThatNothingTakesFailsTheRun) {
  Board(ann).View().Send(Call<>{"Unheard", From::AnyMember}, To::Others);
  EXPECT_THROW(rig.Run(1), RunFailure);
}

constexpr Call<int> kFromAnyone{"FromAnyone", From::AnyMember};
constexpr Call<int> kFromOwner{"FromOwner", From::ViewOwner};
constexpr Call<int> kFromMaster{"FromMaster", From::Master};
// Its first argument has to be the id of the view it is sent on.
constexpr Call<int, int> kAboutItself{"AboutItself", From::ViewOwner, true};

/// Which of the calls above a view's handlers obeyed: the call's name and the number it carried.
struct Obeyed {
  std::string call;
  int number;
  bool operator==(const Obeyed&) const = default;
};

void Listen(Probe& probe, std::vector<Obeyed>& obeyed) {
  for (const auto* call : {&kFromAnyone, &kFromOwner, &kFromMaster}) {
    probe.View().On(*call, probe, [&obeyed, call](int number) { obeyed.push_back({std::string(call->name), number}); });
  }
  probe.View().On(kAboutItself, probe, [&obeyed](int, int number) { obeyed.push_back({"AboutItself", number}); });
}

TEST_F(NetworkTest, OnlyASenderThatTheDeclarationNamesReachesAHandler) {
  rig.AllowErrors("Refused call");
  Client& cy = Join(rig, "Cy");  // Watches, and is never the sender.
  NetworkView* bot = Net(ann).InstantiateRoomObject("Figure", Vec3(5))->Find<NetworkView>();
  rig.Run(1);
  const ViewId views[] = {kBoardView, bot->Id(), FigureView(ann), FigureView(bo)};
  // The handlers keep references to these lists. A std::map leaves its entries in place when
  // others are added, so the references stay valid.
  std::map<ViewId, std::vector<Obeyed>> obeyed, elsewhere;
  for (const ViewId view : views) {
    Listen(*FindProbe(cy, view), obeyed[view]);
    // Ann and Bo need handlers as well, or the calls that reach them would be dropped as unheard,
    // which is not among the allowed errors.
    for (Client* client : {&ann, &bo}) Listen(*FindProbe(*client, view), elsewhere[view]);
  }

  // Ann is the master; each sends every call on every view, numbered by who sent it.
  for (const auto& [sender, number] : {std::pair{&ann, 1}, std::pair{&bo, 2}}) {
    for (const ViewId view : views) {
      NetworkView& on = FindProbe(*sender, view)->View();
      for (const auto* call : {&kFromAnyone, &kFromOwner, &kFromMaster}) on.Send(*call, To::Others, number);
      on.Send(kAboutItself, To::Others, view, number);
      // The same call about a view it is not sent on. Its number, 11 or 12, must not turn up in
      // the lists compared below.
      on.Send(kAboutItself, To::Others, view == FigureView(ann) ? FigureView(bo) : FigureView(ann), number + 10);
    }
  }
  rig.Run(1);

  const std::vector<Obeyed> byMaster{
      {"FromAnyone", 1}, {"FromOwner", 1}, {"FromMaster", 1}, {"AboutItself", 1}, {"FromAnyone", 2}};
  EXPECT_THAT(obeyed[kBoardView], testing::ElementsAreArray(byMaster)) << "a scene view is the master's";
  EXPECT_THAT(obeyed[bot->Id()], testing::ElementsAreArray(byMaster)) << "so is a room object";
  EXPECT_THAT(obeyed[FigureView(ann)], testing::ElementsAreArray(byMaster));
  EXPECT_THAT(obeyed[FigureView(bo)],
              ElementsAre(Obeyed{"FromAnyone", 1}, Obeyed{"FromMaster", 1}, Obeyed{"FromAnyone", 2},
                          Obeyed{"FromOwner", 2}, Obeyed{"AboutItself", 2}));
  // Each refusal is logged by both receivers. Bo may send only the call from anyone on the three views that are not
  // his, and Ann neither of the owner's calls on his. Ann's four calls about another view and Bo's one on his own
  // view fail for what they name.
  EXPECT_EQ(rig.TimesLogged("Refused call"), 2 * (3 * 4 + 1 + 3 + 4));
  // Each receiver refuses 20 calls: 12 of Bo's on the three views, his FromMaster on his own, 3 of
  // Ann's on his, and 4 for the view they name. The sender is judged first, so a call wrong in
  // both ways is not counted here.
  EXPECT_EQ(rig.TimesLogged("it names another view"), 2 * 4);
}

// The relay vouches for the master at the moment it passes a call on, so neither a call still on its way when he
// leaves nor one buffered for a later arrival is refused for it.
TEST_F(NetworkTest, AMastersCallsStandAfterHeLeaves) {
  rig.AllowErrors("Refused call");
  Board(ann).View().Send(Order, To::AllBuffered, 1);
  Board(ann).View().Send(Order, To::Others, 2);
  rig.Step();
  rig.Quit(ann);
  rig.Run(5);
  EXPECT_THAT(Board(bo).orders, ElementsAre(Heard{1, 1}, Heard{1, 2}));

  Client& cy = Join(rig, "Cy");
  rig.Run(1);
  EXPECT_THAT(Board(cy).orders, ElementsAre(Heard{1, 1}));
  Board(cy).View().Send(Order, To::Others, 3);
  Board(bo).View().Send(Order, To::Others, 4);
  rig.Run(1);
  EXPECT_THAT(Board(bo).orders, SizeIs(2));
  EXPECT_THAT(Board(cy).orders, ElementsAre(Heard{1, 1}, Heard{2, 4})) << "Bo is master now";
  EXPECT_EQ(rig.TimesLogged("Refused call"), 1);
}

TEST_F(NetworkTest, CallsWaitForTheirObjectToStartForASceneLoadAndForAHold) {
  NetworkView& fresh = Net(ann).Instantiate("Figure", Vec3(0))->Get<NetworkView>();
  // Sent in the same frame in which the figure is made, so on Bo's side it has to wait until the
  // copy has started.
  fresh.Send(Note, To::All, 1);
  rig.Run(1);
  EXPECT_THAT(FindProbe(bo, fresh.Id())->heard, SizeIs(1));

  Net(bo).HoldDelivery(true);
  Board(ann).View().Send(Note, To::Others, 2);
  rig.Run(1);
  EXPECT_THAT(Board(bo).heard, IsEmpty());
  Net(bo).HoldDelivery(false);
  // The hold ends and the load is asked for with no step between them, so the call has to pass
  // over the old board and reach the one in the newly loaded scene.
  bo.LoadScene(0);
  rig.Run(0.1);
  EXPECT_THAT(Board(bo).heard, ElementsAre(Heard{1, 2}));
  EXPECT_TRUE(FindProbe(bo, fresh.Id())) << "kept across the load";
}

TEST_F(NetworkTest, OnlyTheOwnersDestructionSpreadsAndLateCallsAreHarmless) {
  Client& cy = Join(rig, "Cy");
  rig.Run(1);
  const ViewId view = FigureView(ann);
  // Cy removes only her own copy. Bo still has his, and Ann's next call finds nothing at Cy
  // without failing the run.
  FindProbe(cy, view)->Self().Destroy();
  Original().Get<NetworkView>().Send(Note, To::All, 1);
  rig.Run(1);
  ASSERT_TRUE(FindProbe(bo, view));

  // Bo's call and Ann's destruction cross on the way, so his call arrives for an object that is
  // gone.
  FindProbe(bo, view)->View().Send(Note, To::All, 2);
  Original().Destroy();
  rig.Run(1);
  EXPECT_FALSE(FindProbe(bo, view));
}

TEST_F(NetworkTest, TeamsAndRoomFlagsAreSharedAndLeavingClearsTheRoom) {
  Net(ann).SetTeam(Team::Red);
  Net(bo).SetRoomOpen(false);
  rig.Run(1);
  EXPECT_EQ(Net(bo).PlayersOf(Team::Red).at(0).nickname, "Ann");
  EXPECT_EQ(Copy().Get<NetworkView>().OwnerName(), "Ann");
  EXPECT_FALSE(Net(ann).Room()->open);
  EXPECT_FALSE(Net(bo).InstantiateRoomObject("Figure", Vec3(0)));

  Net(ann).LeaveRoom();
  rig.Run(1);
  EXPECT_THAT(ann.scene.Named("Figure(Clone)"), IsEmpty());
  EXPECT_THAT(Net(bo).PlayersOf(Team::Red), IsEmpty());
  EXPECT_EQ(GuestOf(bo).events.back(), "master Bo");

  Net(ann).JoinRoom("Probes");
  rig.Run(1);
  // Joining the closed room by name gave "refused"; looking for a random one gives "no match".
  Net(ann).JoinRandomRoom();
  rig.Run(1);
  Net(ann).Disconnect();
  rig.Step();
  EXPECT_THAT(GuestOf(ann).events, ElementsAre("lobby", "joined", "left", "lobby", "refused", "no match", "Requested"));
}

TEST_F(NetworkTest, AClientKnowsTheLastRoomThatItFoundClosed) {
  Net(bo).SetRoomOpen(false);
  rig.Run(1);
  Net(ann).LeaveRoom();
  rig.Run(1);
  EXPECT_EQ(Net(ann).LastClosedRoom(), "Probes") << "left while it was closed";

  Net(ann).CreateRoom("Annex", {});
  rig.Run(1);
  EXPECT_EQ(Net(ann).LastClosedRoom(), "") << "in a room again";
  Net(ann).SetRoomOpen(false);
  rig.Unplug(bo);
  rig.Run(5);
  EXPECT_EQ(Net(bo).LastClosedRoom(), "Probes") << "lost with it";

  Client& cy = Join(rig, "Cy");
  Net(cy).LeaveRoom();
  rig.Run(1);
  EXPECT_EQ(Net(cy).LastClosedRoom(), "") << "left while it was open";
  Net(cy).JoinOrCreateRoom("Annex", {});
  rig.Run(1);
  EXPECT_EQ(Net(cy).LastClosedRoom(), "Annex") << "turned away";
}

TEST_F(NetworkTest, ALostConnectionEndsTheRoomAndANewOneFails) {
  rig.Unplug(bo);
  rig.Run(5);
  EXPECT_THAT(bo.scene.Named("Figure(Clone)"), IsEmpty());
  Net(bo).Connect("1");
  rig.Run(5);
  EXPECT_THAT(GuestOf(bo).events, ElementsAre("lobby", "joined", "left", "ConnectionLost", "failed", "Unreachable"));
}

TEST_F(SyncTest, ACopyMovesInSmallForwardStepsAndSnapsOverATeleport) {
  constexpr float kStep = 0.2f;
  for (int frame = 0; frame < 500; ++frame) {
    const float before = Copy().Position().x;
    Original().Translate(kRight * kStep);
    rig.Step();
    // Late or lost updates may cost at most one step back or four forward in a frame: from -0.2 to
    // 0.8.
    ASSERT_THAT(Copy().Position().x - before, testing::AllOf(testing::Ge(-kStep), testing::Le(4 * kStep))) << frame;
  }
  EXPECT_NEAR(Copy().Position().x, Original().Position().x, 35 * kStep);

  for (const float height : {800.0f, 805.0f}) {
    const float from = Original().Position().y;
    Original().Translate(kUp * (height - from));
    // The first jump, 800 high, snaps without a mark; the second is only 5, so it is marked as a
    // teleport.
    if (from > 0) Original().Get<TransformSync>().MarkTeleport();
    ASSERT_TRUE(rig.RunUntil([&] { return Copy().Position().y != from; }, 2));
    // The first change seen is already the final height, so no height in between was shown.
    EXPECT_EQ(Copy().Position().y, height);
  }
}

TEST_F(SyncTest, AnimatorParametersArriveAndEachTriggerFiresOnce) {
  Animator& original = Original().Get<Animator>();
  Animator& copy = Copy().Get<Animator>();
  original.SetFloat("Speed", 0.6f);
  original.SetInteger("Weapon", 12);
  original.SetBool("Crouch", true);
  int leaps = 0;
  for (int jump = 0; jump < 30; ++jump) {
    original.SetTrigger("Jump");
    for (int frame = 0; frame < 40; ++frame) {
      // Looked at before the step, so that only the change from Stand to Leap is counted. Forty
      // frames between triggers give the copy time to stand again.
      const bool stood = copy.StateName() == "Stand";
      rig.Step();
      leaps += stood && copy.StateName() == "Leap";
    }
  }
  // Fewer would mean a trigger lost on the link, more a trigger fired twice.
  EXPECT_EQ(leaps, 30);
  EXPECT_FLOAT_EQ(copy.GetFloat("Speed"), 0.6f);
  EXPECT_EQ(copy.GetInteger("Weapon"), 12);
  EXPECT_TRUE(copy.GetBool("Crouch"));
}

}  // namespace
}  // namespace zd::probe
