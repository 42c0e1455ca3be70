/*
 * Turns short lists of keys into joint tracks for the figure's clips. Simple limb movements are
 * written for the right side and mirrored to the left. Reaches are given as fist positions, from
 * which the bend of shoulders and elbows is worked out by triangle geometry, key by key, in the
 * axes of the chest.
 */
#include "content/figure/Posing.h"

#include <algorithm>

#include "content/figure/Anatomy.h"

namespace zd::posing {
namespace {

using namespace anatomy;

struct ArmAngles {
  Vec3 shoulder, elbow;
};

// Mirroring left to right keeps the turn about x and reverses those about y and z. The keys come
// by value, so the caller's stay as they were.
Keys Mirrored(Keys keys) {
  for (Vec3& key : keys) key *= Vec3(1, -1, -1);
  return keys;
}

/// In degrees, the angle of a triangle that lies between sides `a` and `b`.
float Corner(float a, float b, float opposite) {
  // The law of cosines: sides 3 and 4 opposite 5 give (9 + 16 - 25) / 24 = 0, so 90 degrees. The
  // clamp keeps acos defined when the sides cannot form a triangle.
  return glm::degrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f)));
}

/// With the elbow down. An arm that is too short points at the target.
ArmAngles Solve(Vec3 fromShoulder) {
  const float distance = glm::length(fromShoulder);
  const float raise = Angle(-kUp, fromShoulder) - Corner(kUpperArm, distance, kForearm);
  // A straight elbow has a corner of 180 and so a bend of 0; a corner of 90 gives -90, which
  // swings the forearm forward.
  return {{-raise, glm::degrees(std::atan2(fromShoulder.x, fromShoulder.z)), 0},
          {Corner(kUpperArm, kForearm, distance) - 180, 0, 0}};
}

Vec3 SignedEuler(Quat rotation) {
  const Vec3 angles = ToEuler(rotation);
  return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
}

// The trunk's pitch is only allowed for here, not applied: another layer has to lean the trunk by
// that much.
Clip ReachFrom(float trunkPitch, Clip clip, const std::vector<Hands>& keys, const std::vector<float>& times) {
  constexpr std::array kJoints{"Chest", "Head", "LeftArm", "LeftForearm", "RightArm", "RightForearm", "Grip"};
  std::array<Keys, kJoints.size()> tracks;
  for (const Hands& key : keys) {
    const Quat intoChest = glm::conjugate(Euler(trunkPitch, 0, 0) * Euler(0, key.twist, 0));
    const ArmAngles left = Solve(intoChest * key.left + kRight * kRightShoulder.x);
    const ArmAngles right = Solve(intoChest * key.right - kRight * kRightShoulder.x);
    const Quat grip = Euler(right.shoulder) * Euler(right.elbow) * Euler(kGripAtRest);
    // The order must match kJoints. The head takes back pitch and twist, so the face stays ahead.
    const std::array pose{Vec3(0, key.twist, 0),
                          Vec3(-trunkPitch, -key.twist, 0),
                          left.shoulder,
                          left.elbow,
                          right.shoulder,
                          right.elbow,
                          SignedEuler(glm::conjugate(grip) * intoChest * Euler(key.aim))};
    for (std::size_t i = 0; i < pose.size(); ++i) tracks[i].push_back(pose[i]);
  }
  for (std::size_t i = 0; i < kJoints.size(); ++i) clip.Turn(kJoints[i], tracks[i], times);
  return clip;
}

}  // namespace

void Together(Clip& clip, const std::string& limb, const Keys& keys) {
  clip.Turn("Right" + limb, keys).Turn("Left" + limb, Mirrored(keys));
}

void InTurn(Clip& clip, const std::string& limb, const Keys& keys) {
  Keys later = Mirrored(keys);
  // Keys A B C D become C D A B, half a loop if the count is even and the keys are evenly spaced.
  std::ranges::rotate(later, later.begin() + later.size() / 2);
  clip.Turn("Right" + limb, keys).Turn("Left" + limb, later);
}

Clip WholeBody(const Clip& clip) {
  Clip whole = clip;
  for (const char* joint : kLimbJoints) whole.Turn(joint, {Vec3(0)});
  // The clip is laid over the zeros last, so its own tracks win.
  return whole.Turn("Waist", {Vec3(0)}).Turn("Grip", {Vec3(0)}).Move("Hips", {Vec3(0)}).With(clip);
}

Clip Reach(Clip clip, const std::vector<Hands>& keys, const std::vector<float>& times) {
  return ReachFrom(0, std::move(clip), keys, times).Turn("Waist", {Vec3(0)});
}

Motion ReachInAnyStance(const Clip& clip, const std::vector<Hands>& keys, const std::vector<float>& times) {
  constexpr float kGround = -0.5f, kClearOfTheFace = 0.45f;
  std::vector<Hands> lying = keys;
  for (Hands& key : lying) {
    key.twist = 0;
    // With the limit at -0.5, a fist at height -0.8 and 0.3 ahead moves to -0.5 and 0.75.
    for (Vec3* fist : {&key.left, &key.right}) *fist = {fist->x, std::max(fist->y, kGround), fist->z + kClearOfTheFace};
  }
  return Motion::Blend("State",
                       {{2, Reach(clip, keys, times)}, {3, ReachFrom(kProneHips + kProneWaist, clip, lying, times)}});
}

}  // namespace zd::posing
