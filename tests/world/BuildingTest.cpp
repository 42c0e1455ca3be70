/*
 * Runs a two-player skirmish and follows building from a tap on a button to the props standing in
 * both clients' scenes. The fixture opens the first player's build panel and gives him wood; the
 * tests then tap buttons, or send the CreateObject call straight to everyone, step the rig and
 * look at what was built. Builds by button need about a second between them, so tests that build
 * in a row run the clock first. Looking at the peer takes a further short run, so that the call
 * can reach him.
 */
#include <gtest/gtest.h>

#include "common/Calls.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Skirmish.h"
#include "world/breakable/BuiltProps.h"
#include "world/building/MovingWoodProp.h"

namespace zd {
namespace {

/// Two players on the street; the first has his build panel up.
struct Builders : testing::Test {
  Builders() {
    Press(rig, me, "BuildButton");
    avatar.building.SetWood(100);
  }

  /// The props that a client has, of the kind that the button builds.
  template <class Planks>
  static int Count(const ScriptedPlayer& player) {
    int count = 0;
    player.client.scene.ForEach<Planks>([&](const Planks&) { ++count; });
    return count;
  }
  static int Ramps(const ScriptedPlayer& player) { return Count<MovingWoodPropUp>(player); }
  // The limits test counts ramps, squares and forward panels with this sum and expects one more
  // per build, so a built prop must carry exactly one of the two components.
  static int Props(const ScriptedPlayer& player) { return Count<DamMasPropTw>(player) + Count<DamProp>(player); }
  /// Taps the button, and lets the tap take effect.
  void Tap(const char* button) {
    // A failed assertion in a helper returns from the helper alone; the calling test carries on
    // with its next line.
    ASSERT_TRUE(me.CanPress(button)) << button;
    me.Tap(button);
    for (int frame = 0; frame < 3; ++frame) rig.Step();
  }

  // Members are initialized in the order they are declared: the players need the rig, and me, peer
  // and avatar need the players. The constructor's body, which presses the panel open, runs after
  // all of them.
  Rig rig{GameCatalog()};
  std::vector<ScriptedPlayer*> players = StartSkirmish(rig, 2);
  ScriptedPlayer &me = *players[0], &peer = *players[1];
  PlayerSettingScriptNow& avatar = me.Avatar();
};

TEST_F(Builders, EachPropOpensTheNextASecondLater) {
  Tap("PropUpButton");
  ASSERT_EQ(Ramps(me), 1);
  for (int built = 1; built <= 3; ++built) {
    SCOPED_TRACE(built);
    // The early tap lands 0.9 s and a few frames after the last build and must be refused without
    // restarting the wait: 0.1 s later the next tap, now past the full second, has to build.
    rig.Run(0.9);
    Tap("PropUpButton");
    EXPECT_EQ(Ramps(me), built) << "too early";
    rig.Run(0.1);
    Tap("PropUpButton");
    EXPECT_EQ(Ramps(me), built + 1);
  }
  rig.Run(0.5);
  EXPECT_EQ(Ramps(peer), 4) << "every client builds them";
}

TEST_F(Builders, WoodAndHeightLimitWhatCanBeBuilt) {
  struct Case {
    const char* button;
    int wood;
    float height;
    bool builds;
  };
  const Case cases[] = {
      {"PropUpButton", 2, 0, true},       {"PropUpButton", 0, 0, false},        {"PropUpButton", 5, 79, true},
      {"PropUpButton", 5, 81, false},     {"PropSquareButton", 5, 99, true},    {"PropSquareButton", 5, 101, false},
      {"PropForwadrButton", 5, 99, true}, {"PropForwadrButton", 5, 101, false}, {"PropForwadrButton", 1, 0, true},
  };
  Object& self = avatar.Self();
  const Vec3 street = self.Position();
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} with {} wood at {}", each.button, each.wood, each.height));
    // Longer than the wait between builds, so a refusal below can come from nothing but wood or
    // height.
    rig.Run(1.1);
    const int props = Props(peer);
    avatar.building.SetWood(each.wood);
    // The limits are heights above the sea: the street lies below the lowest.
    ASSERT_LT(street.y, 79);
    // A height of 0 in the table stands for the street's own level. He is lifted just for the tap
    // and put back straight after it.
    self.SetPosition({street.x, each.height > 0 ? each.height : street.y, street.z});
    Tap(each.button);
    self.SetPosition(street);
    // A build costs one to three, yet with 1 or 2 wood it is still allowed, so the cost has to
    // stop at what he has.
    EXPECT_GE(avatar.building.Wood(), 0);
    EXPECT_EQ(avatar.building.Wood() < each.wood, each.builds);
    EXPECT_LE(each.wood - avatar.building.Wood(), 3);
    rig.Run(0.2);
    // The flag adds as 0 or 1: a refused tap must leave the peer's count unchanged too.
    EXPECT_EQ(Props(peer), props + each.builds);
  }

  // With wood to spare, each build spends one to three, and both ends come up.
  std::set<int> spent;
  // If the three costs are equally likely, twenty builds miss one of them in about one random
  // sequence out of 1,100.
  for (int build = 0; build < 20; ++build) {
    rig.Run(1.1);
    avatar.building.SetWood(50);
    Tap("PropSquareButton");
    spent.insert(50 - avatar.building.Wood());
  }
  EXPECT_EQ(spent, (std::set{1, 2, 3}));
}

TEST_F(Builders, TheBuildPanelShowsTheWoodEveryTwoSeconds) {
  avatar.building.SetWood(37);
  rig.Run(2.1);
  EXPECT_TRUE(me.Sees("37"));
  Press(rig, me, "BuildButton");
  EXPECT_FALSE(me.Sees("37")) << "the count goes with the panel";
  EXPECT_FALSE(avatar.building.WoodPanel->IsActive()) << "and so does its plate";
}

TEST_F(Builders, APropFromAPeerIsBuiltByItsKindAndNamedByHim) {
  const Vec3 at = OnStreet(10);
  for (const char* kind : {"PropDeath", "PropSquare", "PropNone"}) {
    SCOPED_TRACE(kind);
    // The kinds differ in length, which gives each its own name: PropDeath becomes 4009,
    // PropSquare 4010 and PropNone 4008.
    const std::string name = fmt::format("{}", 4000 + std::strlen(kind));
    avatar.View().Send(calls::CreateObject, To::All, at.x, at.y, at.z, 90.0f, std::string(kind), name);
    rig.Run(0.2);
    const Object* prop = peer.client.scene.Find(name);
    // An unknown kind must create nothing, rather than fall back to some default prop.
    ASSERT_EQ(prop != nullptr, std::string_view(kind) != "PropNone");
    if (prop) {
      // The call carries a yaw of 90 for each kind; PropDeath ignores it and stands at 0, while
      // PropSquare takes it.
      EXPECT_NEAR(ToEuler(prop->Rotation()).y, std::string_view(kind) == "PropDeath" ? 0 : 90, 0.01);
    }
  }
}

TEST_F(Builders, AForwardPropThatFallsToMyAxeIsTheOneIHitThoughAnotherBearsItsName) {
  // Builds a forward panel that is always called 5000 and returns the last object of that name,
  // which relies on Named listing later creations last. A handle turns false once its object is
  // destroyed, so it can be tested after the panel breaks.
  const auto build = [&](Vec3 at) {
    avatar.View().Send(calls::CreateObject, To::All, at.x, at.y, at.z, ToEuler(avatar.Self().Rotation()).y,
                       std::string("PropForward"), std::string("5000"));
    rig.Run(0.2);
    return Handle<Object>(me.client.scene.Named("5000").back());
  };
  // The namesake is built first and elsewhere on the street, so breaking whichever 5000 is found
  // first would take down the wrong one.
  const Handle<Object> namesake = build(OnStreet(40));
  const Handle<Object> hit = build(avatar.Self().Position());
  // The fixture left the build panel open; this press closes it before the axe is used.
  Press(rig, me, "BuildButton");
  for (int blow = 0; blow < 2; ++blow) {
    Press(rig, me, "Axejoystick");
    rig.Run(1.1);
  }
  rig.Run(1);
  EXPECT_FALSE(hit) << "the panel that took the blows breaks";
  ASSERT_TRUE(namesake);
  EXPECT_FALSE(namesake->Get<DamProp>().IsBroken());
}

TEST_F(Builders, TheWallsPlanksComeInOneAfterAnotherFromAlternateSides) {
  Tap("PropForwadrButton");
  auto* wall = me.client.scene.FindFirst<MovingWoodPropForward>();
  ASSERT_TRUE(wall);
  std::vector<int> order;
  std::vector<float> sides;
  // Notes a plank when it is active and was not the last one noted, so a plank that stays up for
  // many frames counts once. Two planks up together would be noted in turn, as 0, 1, 0, and fail
  // the order check. The frame limit ends the loop if planks stop coming.
  for (int frame = 0; frame < 200 && order.size() < 5; ++frame) {
    for (int k = 0; k < 5; ++k) {
      const Object& plank = *wall->planks[k];
      if (plank.IsActiveSelf() && (order.empty() || order.back() != k)) {
        order.push_back(k);
        sides.push_back(plank.LocalPosition().x);
      }
    }
    rig.Step();
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  // The side is the sign of x when a plank is first seen: 0, 2 and 4 start at positive x, 1 and 3
  // at negative.
  for (std::size_t k = 0; k < sides.size(); ++k) EXPECT_EQ(sides[k] > 0, k % 2 == 0) << k;
  rig.Run(1);
  for (const auto& plank : wall->planks) EXPECT_FALSE(plank->IsActiveSelf()) << "each goes at x = 0";
}

}  // namespace
}  // namespace zd
