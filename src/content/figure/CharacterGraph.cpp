/*
 * Assembles two animation graphs, one for full characters and one for bystanders, out of step
 * functions that add parameters, layers, states and transitions. Conditions on the parameters
 * decide which state a layer is in; the state's motion gives the pose, and behaviours attached to
 * it act when it is entered, updated or left. Build runs the steps in order on one graph, so a
 * step that opens no layer itself, such as AddFlight, depends on what its caller has opened. The
 * finished graphs are constant and shared.
 */
#include "content/figure/CharacterGraph.h"

#include "content/figure/Motions.h"
#include "player/presentation/FireAndOtherEffect.h"
#include "player/presentation/StateReactions.h"

namespace zd {
namespace {

using namespace reactions;
using motions::kRunning;
using motions::kStirring;
using When = std::vector<Condition>;

constexpr auto kAdditive = AnimationGraph::Blending::Additive;
// Because the axe is -1, a test such as kState < kCrouching takes in the axe as well as 0 and 1.
constexpr float kAxe = -1, kCrouching = 2, kProne = 3;  // Values of "State".
constexpr float kSwap = 1, kDrink = 2;                  // Values of "HandMoves".
constexpr float kSnap = 0.06f, kSlowFade = 0.3f;

const Condition kState = Param("State"), kAhead = Param("Speed_f"), kAside = Param("leftright");
const Condition kFire = Param("Fire"), kGun = Param("HoldsGun"), kLauncher = Param("IsRPGRocket");

When operator+(When all, const When& more) {
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

/// Goes from `from` to `to` as soon as any one of the conditions fails.
void GoUnless(AnimationGraph& graph, std::string_view from, std::string_view to, const When& all,
              float fade = AnimationGraph::kDefaultFade) {
  using enum Condition::Test;
  // One failed condition is enough to leave, so each gets its own transition with the test
  // reversed. For kAtFullPelt, Speed_f > 1.7 becomes Speed_f < 1.7; at exactly 1.7 neither holds,
  // and this condition leaves the state as it is.
  for (Condition opposite : all) {
    const Condition::Test test = opposite.test;
    opposite.test = test == Equal ? NotEqual : test == NotEqual ? Equal : test == Greater ? Less : Greater;
    graph.Go(from, to, {opposite}, fade);
  }
}

/// Stays in `state` while all the conditions hold, and otherwise in `rest`.
void While(AnimationGraph& graph, std::string_view rest, std::string_view state, const When& all,
           float fade = AnimationGraph::kDefaultFade) {
  graph.Go(rest, state, all, fade);
  GoUnless(graph, state, rest, all, fade);
}

// The ways of moving; at most one holds.
const When kLevel{kAhead > -kStirring, kAhead < kStirring};
// Built from kLevel when the program starts, so kLevel must stay above it in the file, as it must
// for the sideways lists.
const When kStill = kLevel + When{kAside > -kStirring, kAside < kStirring};
const When kStrolling{kAhead > kStirring, kAhead < kRunning}, kOnward{kAhead > kRunning},
    kBackward{kAhead < -kStirring};
// Positive leftright is to the left. Moving sideways counts only while Speed_f is within kStirring
// of 0, so a diagonal step counts as forward or backward.
const When kLeftward = kLevel + When{kAside > kStirring}, kRightward = kLevel + When{kAside < -kStirring};
// "IsMove" is also set by a stick held aslant, but then "leftright" is not 0.
const When kAtFullPelt{Param("IsMove"), kAhead > 1.7f, kAside == 0, kState < kCrouching};

/// Points the launch point up or down with the aim.
struct AimingLauncher : StateBehaviour {
  void OnStateUpdate(Animator& animator) const override {
    const auto* effects = animator.Self().Find<FireAndOtherEffect>();
    // The -50 degrees at full aim match those in motions::Pitch; a value of 0.5 gives -25.
    // Bystanders have no FireAndOtherEffect, hence the check.
    if (effects) effects->RpgLocaiton->SetLocalRotation(Euler(-50 * animator.GetFloat("Body_Vertical_f"), 0, 0));
  }
};

struct HoldingBottle : StateBehaviour {
  // Tied to entering and leaving the state, so the bottle is put away however the drink ends, be
  // it by a swap or by HandMoves changing.
  void OnStateEnter(Animator& animator) const override { Show(animator, true); }
  void OnStateExit(Animator& animator) const override { Show(animator, false); }

  static void Show(const Animator& animator, bool shown) {
    if (Object* bottle = animator.Self().FindChild("Bottle")) bottle->SetActive(shown);
  }
};

void Declare(AnimationGraph& graph) {
  graph.Floats({"Speed_f", "leftright", "Body_Vertical_f"}).Ints({"State", "HandMoves", "TypeWeapon", "DanceNumber"});
  graph.Bools({"IsMove", "Fire", "IsRPGRocket", "Throw Grenade", "TakeHit", "Fly", "Hanging"});
  // The last two are cleared in the frame that they are set in: only as triggers do they reach the other copies.
  graph.Triggers({"Jump_b", "Grounded", "Reload", "Death", "PickUpItem", "InEarthAfterFly"});
  // These follow what the character is shown with.
  graph.Bools({"HoldsGun", "OnZipLine", "IsDown"});
}

void AddLegs(AnimationGraph& graph) {
  graph.State("Stand", motions::Standing()).State("Sprint", motions::Sprint()).State("Jump", motions::Jump());
  graph.State("Crouch", motions::Crouching()).State("Prone", motions::Prone());
  graph.Go("*", "Crouch", {kState == kCrouching}).Go("*", "Prone", {kState == kProne}, kSlowFade);
  graph.Go("Crouch|Prone", "Stand", {kState < kCrouching}, kSlowFade);
  graph.Go("Stand|Sprint", "Jump", {Param("Jump_b")}, kSnap);
  graph.Go("Jump", "Stand", {Param("Grounded")}, AnimationGraph::kDefaultFade, 0.3f).GoAtEnd("Jump", "Stand");
  While(graph, "Stand", "Sprint", kAtFullPelt);
}

void AddHolds(AnimationGraph& graph) {
  graph.AddLayer().State("Free").State("Gun", motions::HoldGun()).State("Carry", motions::CarryGun());
  graph.State<WhenAxe>("Axe", motions::HoldAxe()).State<WhenRPG, AimingLauncher>("Launcher", motions::HoldLauncher());
  While(graph, "Free", "Launcher", {kLauncher});
  While(graph, "Free", "Axe", {kState == kAxe});
  While(graph, "Free", "Gun", {kGun});
  // Carry has no way to Free of its own. Losing the gun leads back to Gun, which is why kGun is
  // among the conditions, and from there to Free.
  While(graph, "Gun", "Carry", kAtFullPelt + When{kGun, !kFire});
}

void AddBlows(AnimationGraph& graph) {
  graph.AddLayer().State<whenodleaxe2stopaxespundhit>("None").State<WhenAttackAxe1>("Chop", motions::Chop());
  graph.State<WhenPunchHands>("Punch", motions::Punch());
  While(graph, "None", "Chop", {kFire, kState == kAxe});
  graph.Go("None", "Punch", {kFire, !kGun, !kLauncher, kState != 1}, kSnap);
  graph.Go("Punch", "None", {!kFire}, AnimationGraph::kDefaultFade, 0.4f).GoAtEnd("Punch", "Punch", {}, 0);
}

void AddChores(AnimationGraph& graph) {
  const Condition hands = Param("HandMoves");
  graph.AddLayer().State("None").State<WhenReloadWeapon>("Reload", motions::Reload());
  // The first half of a swap leaves "HandMoves" set for long enough to be sent to the other copies.
  graph.State("Reach", motions::ReachBehind()).State<WhenHandsMove>("Draw", motions::ReachBehind());
  graph.State<HoldingBottle>("Drink", motions::Drink());
  graph.State("WindUp", motions::WindUp()).State("Throw", motions::Throw());
  graph.State<WhenPickUpItem>("PickUp", motions::PickUp());

  graph.Go("None", "PickUp", {Param("PickUpItem")});
  // A swap may break off a reload or a drink, but not a wind-up, a throw or a pick-up, which are
  // missing from this list. Reach and Draw play the same motion, and just the second half carries
  // WhenHandsMove.
  graph.Go("None|Reload|Drink", "Reach", {hands == kSwap}).GoAtEnd("Reach", "Draw");
  graph.GoWhile("None|Reload", "Drink", hands == kDrink, kSlowFade);
  // The arm stays drawn back for as long as the flag is set; clearing it is what starts the throw.
  graph.Go("None", "WindUp", {Param("Throw Grenade")}).Go("WindUp", "Throw", {!Param("Throw Grenade")}, kSnap);
  graph.Go("None", "Reload", {Param("Reload")});
  graph.GoAtEnd("Reload|Draw|Throw|PickUp", "None");
}

void AddJolts(AnimationGraph& graph) {
  // Being additive, these turns come on top of the pose from the layers before. At full pitch Look
  // puts 7.5 degrees on the waist and 22.5 on the head, while Aim puts 40 on the waist, which
  // carries the arms along.
  graph.AddLayer({}, kAdditive).State("Look", motions::Pitch(0.15f, 0.45f)).State("Aim", motions::Pitch(0.8f, 0));
  graph.Go("Look", "Aim", {kGun, kState != kProne}).Go("Look", "Aim", {kLauncher, kState != kProne});
  graph.Go("Aim", "Look", {!kGun, !kLauncher}).Go("Aim", "Look", {kState == kProne});

  const Condition fiveRound = Param("TypeWeapon") == 2;
  graph.AddLayer({}, kAdditive).State("None").State<WhenFireToPlayer>("Burst", motions::Recoil(0.15f, 1));
  graph.State<WhenFireToPlayer>("Shot", motions::Recoil(0.9f, 3.5f));
  // With TypeWeapon 2 the conditions for Burst hold as well, so the choice of Shot rests on its
  // being listed first.
  graph.Go("None", "Shot", {kFire, kGun, fiveRound}, 0).Go("None", "Burst", {kFire, kGun}, 0);
  GoUnless(graph, "Burst|Shot", "None", {kFire, kGun});

  graph.AddLayer({}, kAdditive).State("None").State<WhenTakeHit>("Flinch", motions::Flinch());
  graph.Go("None", "Flinch", {Param("TakeHit")}, 0).GoAtEnd("Flinch", "None");
}

// Opens no layer: the states join the one that the caller has just added, which must already have
// a None state.
void AddFlight(AnimationGraph& graph) {
  graph.State<WhenStartFlying>("Fall", motions::FreeFall(75, 80))
      .State<WhenStartFlyingForward>("Dive", motions::FreeFall(105, 68));
  graph.State<WhenHanging>("Glide", motions::Hang()).State<WhenEarthAfterSky>("Land", motions::Land());
  graph.State("ZipLine", motions::Hang());
  graph.Go("None|Fall|Dive|Glide", "Land", {Param("InEarthAfterFly")}, kSnap).GoAtEnd("Land", "None");
  graph.Go("None|Fall|Dive", "Glide", {Param("Hanging")}, kSlowFade).Go("Glide", "None", {!Param("Hanging")});
  graph.GoWhile("None", "Fall", Param("Fly"), kSlowFade);
  // Fly is repeated here because Dive returns to Fall, not to None: when Fly is cleared in a dive,
  // the figure goes to Fall and from there to None.
  While(graph, "Fall", "Dive", {kAhead > kRunning, Param("Fly")}, 2 * kSlowFade);
  graph.GoWhile("None", "ZipLine", Param("OnZipLine"));
}

void AddWholeBody(AnimationGraph& graph) {
  graph.AddLayer().State<DisDances>("None");
  AddFlight(graph);
  graph.State<Dance1>("Dance1", motions::Dance(1)).State<Dance1>("Dance2", motions::Dance(2));
  graph.State<Dance3>("Dance3", motions::Dance(3)).State<Dance4>("Dance4", motions::Dance(4));
  graph.State<Dance5>("Dance5", motions::Dance(5)).State<Dance1>("Dance6", motions::Dance(6));
  graph.State<DisDances>("Collapse", motions::Collapse()).State("Lie", motions::Lie());
  for (int number = 1; number <= 6; ++number) {
    const std::string dance = "Dance" + std::to_string(number);
    // Changing from one dance to another passes through None, since a dance is entered from there
    // and left to there.
    While(graph, "None", dance, {Param("DanceNumber") == number, !Param("IsDown")}, kSlowFade);
  }
  // Nothing tells a figure to get up: it lies for as long as "Death" keeps being set, and a little longer.
  graph.Go("None|ZipLine", "Collapse", {Param("Death")}).GoAtEnd("Collapse", "Lie");
  // A further Death starts the 2.3 second clip over, so the figure begins to rise about 2.3
  // seconds after the last one.
  graph.Go("Lie", "Lie", {Param("Death")}).GoAtEnd("Lie", "None", {}, kSlowFade);
}

/// Shows nothing: its states are there for their behaviours.
void AddFootsteps(AnimationGraph& graph) {
  const When afoot{!Param("Fly"), !Param("Hanging"), !Param("OnZipLine"), !Param("IsDown"), kState != kProne};
  graph.AddLayer().State<WhenStopRuning>("Quiet").State<WhenRuningForward>("Run");
  graph.State<WhenRuningCroshing>("Sneak").State<WhenRunningAxe>("Axe");
  GoUnless(graph, "*", "Quiet", afoot);
  graph.Go("*", "Quiet", kStill);
  // The four lists stand for "or": one way of moving is enough. State then picks the target: 0 and
  // 1 lead to Run, 2 to Sneak and -1 to Axe, while 3 is shut out by afoot.
  for (const When& way : {When{kAhead > kStirring}, kBackward, kLeftward, kRightward}) {
    graph.Go("*", "Run", way + afoot + When{kState > kAxe, kState < kCrouching});
    graph.Go("*", "Sneak", way + afoot + When{kState == kCrouching}).Go("*", "Axe", way + afoot + When{kState == kAxe});
  }
}

/// Likewise.
void AddGrasps(AnimationGraph& graph) {
  // Fire splits the upright states into two sets, while crouched and prone pay it no heed. No
  // state here needs a way back, as they are entered from anywhere: State 0 at rest gives Ready,
  // and setting Fire then gives Fire.
  const When upright{kState < kCrouching, !kFire}, firing{kState < kCrouching, kFire};
  graph.AddLayer().State<WhenIdeaWithWeapon>("Ready").Go("*", "Ready", upright + kStill);
  graph.State<WhenCroshingIdle>("Crouched").Go("*", "Crouched", {kState == kCrouching});
  graph.State<WhenPronoIdle>("Prone").Go("*", "Prone", {kState == kProne});
  graph.State<whensoundSlowwalk>("Walk").Go("*", "Walk", upright + kStrolling);
  graph.State<WhenSpriteRun>("Run").Go("*", "Run", upright + kOnward);
  graph.State<WhenRunBackward>("Back").Go("*", "Back", upright + kBackward);
  graph.State<WhenRunLeft>("Left").Go("*", "Left", upright + kLeftward);
  graph.State<WhenRunRight>("Right").Go("*", "Right", upright + kRightward);
  graph.State<WhenFireStanding>("Fire").Go("*", "Fire", firing + When{kAhead < kStirring});
  graph.State<WhenFiringRuning>("FireRunning").Go("*", "FireRunning", firing + When{kAhead > kStirring});
}

void AddGestures(AnimationGraph& graph) {
  graph.Ints({"Animation_int"}).AddLayer().State("None");
  AddFlight(graph);
  // The range is the one that motions::Gesture accepts.
  for (int number = 2; number <= 9; ++number) {
    const std::string gesture = "Gesture" + std::to_string(number);
    graph.State(gesture, motions::Gesture(number))
        .GoWhile("None", gesture, Param("Animation_int") == number, kSlowFade);
  }
}

AnimationGraphRef Build(std::initializer_list<void (*)(AnimationGraph&)> steps) {
  AnimationGraph graph;
  // The order of the steps is the order of the layers, and Declare comes first in both graphs,
  // ahead of the conditions that name its parameters.
  for (const auto step : steps) step(graph);
  return std::make_shared<const AnimationGraph>(std::move(graph));
}

}  // namespace

const AnimationGraphRef& CharacterGraph() {
  static const AnimationGraphRef kGraph =
      Build({Declare, AddLegs, AddHolds, AddBlows, AddChores, AddJolts, AddWholeBody, AddFootsteps, AddGrasps,
             [](AnimationGraph& graph) { graph.AddLayer().State("Chicken", motions::Chicken()); }});
  return kGraph;
}

const AnimationGraphRef& BystanderGraph() {
  static const AnimationGraphRef kGraph = Build({Declare, AddLegs, AddHolds, AddGestures});
  return kGraph;
}

}  // namespace zd
