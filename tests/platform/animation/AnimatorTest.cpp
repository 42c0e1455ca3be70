/*
 * Builds small state graphs, plays them on a figure in ticks of 0.1 s, and checks which states are
 * reached, what their behaviours write and how the bones are posed. Play hands the animator a copy
 * of the graph, so a graph has to be complete before the call. Behaviours leave their traces in a
 * Diary that belongs to the client.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

struct Diary {
  std::string text;
};

template <char kName>
struct Writes final : StateBehaviour {
  void OnStateEnter(Animator& animator) const override { Write(animator, '+'); }
  void OnStateUpdate(Animator& animator) const override { Write(animator, '.'); }
  void OnStateExit(Animator& animator) const override { Write(animator, '-'); }
  static void Write(Animator& animator, char sign) { animator.GetClient().Get<Diary>().text += {sign, kName}; }
};

// With a single key the bone does not move over time: it is held x away from its rest position.
Clip Holding(std::string bone, float x) { return Clip::Loop(1).Move(std::move(bone), {{x, 0, 0}}); }

class Animation : public testing::Test {
 protected:
  Animator& Play(Animator::Posing posing = Animator::Posing::Always) {
    return figure.Add<Animator>(std::make_shared<AnimationGraph>(graph), posing);
  }
  void Run(int tenths) {
    while (tenths-- > 0) client.Tick(0.1f);
  }

  Client client;
  Object& figure = client.scene.Create("Figure");
  Object& leg = figure.AddChild("Leg", {0, 2, 0});
  Object& arm = figure.AddChild("Chest").AddChild("Arm");
  AnimationGraph graph;
};

TEST_F(Animation, ATriggerIsUsedUpByItsTransitionAndBehavioursRunWithoutAPicture) {
  graph.Triggers({"Jump"}).State<Writes<'I'>>("Idle").State<Writes<'J'>>("Jump", Clip::Once(0.15f));
  graph.Go("Idle", "Jump", {Param("Jump")}).GoAtEnd("Jump", "Idle");
  Animator& animator = Play(Animator::Posing::WhenDrawn);
  Run(1);
  animator.SetTrigger("Jump");
  EXPECT_TRUE(animator.GetBool("Jump"));
  Run(4);
  // Read it in pairs: Idle is entered and updated, then left for Jump, which is updated twice and
  // ends by itself, and Idle runs again. No Present was needed for this.
  EXPECT_EQ(client.Get<Diary>().text, "+I.I-I+J.J.J-J+I.I");
  EXPECT_FALSE(animator.GetBool("Jump"));
  EXPECT_EQ(animator.TimesFired(0), 1u);
}

TEST_F(Animation, ConditionsChainAndAnyStateComesFirstWithoutRestarting) {
  graph.Ints({"State"}).Floats({"Speed"}).Bools({"Dead"}).State("Idle").State("Armed").State("Run").State("Dead");
  graph.GoWhile("Idle", "Armed", Param("State") == 1).GoWhile("Armed|Idle", "Run", Param("Speed") > 0);
  graph.GoWhile("*", "Dead", Param("Dead"));
  Animator& animator = Play();
  // Values carry over from step to step. When Dead is cleared, Speed is still 1 from the step
  // before, so the figure ends in Run, although State is 1 as well.
  const std::tuple<const char*, float, const char*> steps[] = {
      {"Unknown", 1, "Idle"}, {"Speed", 0.5f, "Run"}, {"Speed", 0, "Idle"}, {"State", 1, "Armed"},
      {"Dead", 1, "Dead"},    {"Speed", 1, "Dead"},   {"Dead", 0, "Run"}};
  for (const auto& [parameter, value, state] : steps) {
    animator.SetFloat(parameter, value);
    Run(4);
    EXPECT_EQ(animator.StateName(), state) << parameter << " = " << value;
    // The condition for Dead still holds while the figure is in Dead; entering the state anew on
    // each tick would keep its progress at zero.
    EXPECT_GT(animator.StateProgress(), 0);
  }
  EXPECT_THROW(graph.Go("Idle", "Run", {Param("Sped")}), std::logic_error);
  EXPECT_THROW(graph.Go("Idle|Rnu", "Run", {}), std::logic_error);
}

TEST_F(Animation, BlendsFadesAndLayersCombineButOnlyWhenDrawn) {
  graph.Floats({"X", "Y"}).Bools({"Aim"});
  graph.State(
      "Move",
      Motion::Blend("X", "Y", {{0, 0, Holding("Leg", 0)}, {0, 1, Holding("Leg", 8)}, {1, 0, Holding("Leg", -4)}}));
  graph.AddLayer({"Arm"}).State("Rest").State("Aim", Holding("Arm", 10).With(Holding("Leg", 99)));
  graph.GoWhile("Rest", "Aim", Param("Aim"), 0.4f);
  graph.AddLayer({}, AnimationGraph::Blending::Additive).State("Lean", Holding("Arm", 1));
  Animator& animator = Play(Animator::Posing::WhenDrawn);
  animator.SetFloat("Y", 0.25f);
  animator.SetBool("Aim", true);
  Run(3);
  EXPECT_EQ(leg.LocalPosition(), Vec3(0, 2, 0));
  client.Present();
  // Y = 0.25 lies a quarter of the way from 0 to 8, which gives 2. The layer limited to Arm keeps
  // its clip's 99 away from the leg.
  EXPECT_EQ(leg.LocalPosition(), Vec3(2, 2, 0));
  // The 0.4 s fade is half done: 10 * 0.5 from Aim and 1 from the additive layer.
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 6);

  animator.SetFloat("X", 3);
  animator.SetFloat("Y", 0);
  animator.SetBool("Aim", false);
  Run(6);
  client.Present();
  EXPECT_FLOAT_EQ(leg.LocalPosition().x, -4);
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1);
}

TEST_F(Animation, AClipShrinksItsOwnObjectAndLeavesTheRestToTheGame) {
  graph.State("Shrink", Clip::Once(4).Linear().Scale("", {{1, 1, 1}, {0.2f, 1, 0.2f}}));
  figure.SetLocalScale(Vec3(100));
  Animator& animator = Play();
  Run(5);
  figure.SetLocalPosition({7, 0, 0});
  Run(5);
  // One second of four has passed: the factor is 1 - 0.8 / 4 = 0.8, applied to the figure's own
  // scale of 100.
  EXPECT_NEAR(figure.LocalScale().x, 80, 0.01f);
  Run(50);
  EXPECT_LT(glm::distance(figure.LocalScale(), Vec3(20, 100, 20)), 0.001f);
  EXPECT_EQ(figure.LocalPosition().x, 7);
  animator.SetEnabled(false);
  figure.SetLocalScale(Vec3(1));
  Run(1);
  EXPECT_EQ(figure.LocalScale(), Vec3(1));
}

TEST(Clip, ALoopPassesThroughItsKeysWithoutJumpsOrOvershoot) {
  const Clip clip = Clip::Loop(1).Turn("Leg", {{0, 0, 0}, {40, 0, 0}, {40, 0, 0}, {-40, 0, 0}});
  const auto at = [&](float progress) { return clip.Sample(clip.Tracks()[0], progress).x; };
  EXPECT_FLOAT_EQ(at(2.75f), -40);
  for (float progress = 0; progress < 2; progress += 0.01f) {
    EXPECT_LE(std::abs(at(progress)), 40.001f);
    // The steepest stretch, 80 degrees in a quarter of the loop, makes 3.2 a step on a straight
    // line. The limit of 5 leaves room for easing but not for a jump, also where the loop starts
    // over.
    EXPECT_LT(std::abs(at(progress + 0.01f) - at(progress)), 5);
  }
}

}  // namespace
}  // namespace zd
