/*
 * Makes the clips and blends for what the arms do: holding, striking, reloading, drinking,
 * throwing, stooping and jolting. Many are lists of hand poses that Reach or ReachInAnyStance
 * turns into motion; the others turn named joints directly. Sharing poses lets one action end
 * where another begins, as Reload ends on the pose of HoldGun.
 */
#include "content/figure/Motions.h"
#include "content/figure/Posing.h"

namespace zd::motions {
namespace {

using namespace posing;

// The gun is well to the right, where the camera over that shoulder sees it.
constexpr Hands kAiming{{0.62f, -0.32f, 1.35f}, {0.85f, -0.5f, 0.7f}, Vec3(0), 38};
constexpr Hands kLowered{{0.1f, -0.75f, 1.1f}, {0.65f, -0.7f, 0.7f}, {12, -38, 0}, 15};
constexpr Hands kGuard{{-0.55f, -0.1f, 1}, {0.6f, -0.15f, 0.85f}};
constexpr Vec3 kLeftAtEase{-0.95f, -1.2f, 0.5f};

constexpr Hands WithLeft(Hands hands, Vec3 left) {
  hands.left = left;
  return hands;
}

}  // namespace

Motion HoldGun() { return ReachInAnyStance(Clip::Loop(1), {kAiming}); }

Clip CarryGun() {
  constexpr Hands kSwungIn{{-0.45f, -0.45f, 0.95f}, {0.3f, -0.85f, 0.8f}, {-22, -72, 0}, -8};
  constexpr Hands kSwungOut{{-0.15f, -0.4f, 1.05f}, {0.6f, -0.8f, 0.7f}, {-26, -58, 0}, 10};
  return Reach(Clip::Loop(0.5f), {kSwungIn, kSwungOut}).Turn("Waist", {{16, 0, 0}});
}

Clip HoldAxe() {
  return Clip::Loop(1).Turn("RightArm", {{-12, 12, 10}}).Turn("RightForearm", {{-72, 0, 0}}).Turn("Grip", {{12, 0, 0}});
}

Motion HoldLauncher() { return ReachInAnyStance(Clip::Loop(1), {{{0.7f, -0.1f, 1.25f}, {1, 0, 0.6f}, Vec3(0), 38}}); }

Motion Punch() {
  return ReachInAnyStance(
      Clip::Loop(0.8f),
      {kGuard, {kGuard.left, {0.25f, 0.1f, 2}, Vec3(0), -35}, kGuard, {{-0.25f, 0.1f, 2}, kGuard.right, Vec3(0), 35}});
}

Clip Chop() {
  constexpr Hands kReady{kLeftAtEase, {1, -0.6f, 0.9f}, {10, 0, 0}};
  constexpr Hands kRaised{{-0.7f, -0.3f, 1.3f}, {1.2f, 1.2f, 0.25f}, {-65, 0, 0}, 25};
  constexpr Hands kStruck{kLeftAtEase, {0.35f, -0.6f, 1.7f}, {70, -10, 0}, -25};
  // Times are fractions of the 0.8 seconds: the axe is up at 0.2 s, strikes at 0.36 s and stays
  // down until 0.52 s, and the remainder of the loop leads back to the ready pose.
  const std::vector<float> times{0, 0.25f, 0.45f, 0.65f};
  return Reach(Clip::Loop(0.8f), {kReady, kRaised, kStruck, kStruck}, times)
      .Turn("Waist", {Vec3(0), {-10, 0, 0}, {20, 0, 0}, {14, 0, 0}}, times);
}

Motion Reload() {
  constexpr Hands kTilted{{0.1f, -0.7f, 1.1f}, {0.6f, -0.6f, 0.75f}, {-28, -30, -20}, 15};
  constexpr Hands kAtBelt = WithLeft(kTilted, {-0.7f, -1.4f, 0.4f});
  // The right hand keeps its place through the first seven poses while the left goes to the belt
  // and back to the gun; then the gun is lowered and aimed.
  return ReachInAnyStance(Clip::Once(3.2f),
                          {kTilted, kTilted, kAtBelt, kAtBelt, kTilted, WithLeft(kTilted, {0.2f, 0.2f, 1.25f}),
                           WithLeft(kTilted, {0.35f, 0, 0.85f}), kLowered, kAiming});
}

Motion ReachBehind() {
  return ReachInAnyStance(Clip::Once(0.22f), {{kLeftAtEase, {0.95f, 0.75f, 0.15f}, {-100, 0, 0}, 10}});
}

Motion Drink() {
  constexpr Hands kSip = WithLeft(kLowered, {-0.3f, 0.5f, 1.15f}), kGulp = WithLeft(kLowered, {-0.3f, 0.8f, 1.05f});
  return ReachInAnyStance(Clip::Loop(0.72f), {kSip, kGulp});
}

Motion WindUp() {
  return ReachInAnyStance(Clip::Loop(1), {{{-0.4f, 0.3f, 1.9f}, {1.45f, 0.85f, -0.3f}, {-60, 0, 0}, 35}});
}

Motion Throw() {
  return ReachInAnyStance(Clip::Once(0.35f),
                          {{kGuard.left, {0.9f, 1.3f, 0.8f}}, {kLeftAtEase, {0.3f, -0.3f, 1.9f}, Vec3(0), -30}});
}

Motion PickUp() {
  const Clip stoop =
      Clip::Once(0.35f).Turn("Waist", {{20, 0, 0}, {48, 0, 0}, {25, 0, 0}}).Turn("LeftArm", {{-55, 0, 0}});
  // Turn alters the clip it is called on, so the crouching variant works on a copy of the stoop.
  // The prone one moves just the arm and leaves the waist alone.
  return Motion::Blend("State",
                       {{2, Clip(stoop).Turn("LeftForearm", {{-10, 0, 0}})},
                        {3, Clip::Once(0.35f).Turn("LeftArm", {{-145, 0, 0}}).Turn("LeftForearm", {Vec3(0)})}});
}

Motion Pitch(float waistShare, float headShare) {
  constexpr float kFullyUp = -50;
  // Looking up is a negative turn about x. With a waist share of 0.8, value 1 gives -40 degrees
  // and value -1 gives 40, and the blend fills in the pitches between.
  const auto at = [&](float value) -> Motion::Point {
    const Vec3 turn{value * kFullyUp, 0, 0};
    return {value, Clip::Loop(1).Turn("Waist", {turn * waistShare}).Turn("Head", {turn * headShare})};
  };
  return Motion::Blend("Body_Vertical_f", {at(-1), at(1)});
}

Clip Recoil(float period, float strength) {
  // The kick peaks 0.04 s in, whatever the period. The cap keeps the return inside a short loop:
  // with a period of 0.15, 0.35 / 0.15 would be 2.33, past the end, so 0.9 is taken.
  const std::vector<float> times{0, 0.04f / period, std::min(0.9f, 0.35f / period)};
  return Clip::Loop(period)
      .Turn("Waist", {Vec3(0), {-2 * strength, 0, 0}, Vec3(0)}, times)
      .Move("Grip", {Vec3(0), {0, 0.1f * strength, 0}, Vec3(0)}, times);
}

Clip Flinch() {
  return Clip::Once(0.25f).Turn("Waist", {Vec3(0), {-12, 0, 5}, Vec3(0)}).Turn("Head", {Vec3(0), {-16, 0, 0}, Vec3(0)});
}

}  // namespace zd::motions
