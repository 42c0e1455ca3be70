/*
 * Supplies the scalar, vector, angle and rotation helpers used for movement and frames. Angles are
 * in degrees, and Euler triples hold pitch, yaw and roll in x, y and z. Both SmoothDamp overloads
 * share Damp, and the angle functions build on WrapAngle.
 */
#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace zd {
namespace {

constexpr float kTiny = 1e-6f;

template <class T>
T Damp(T from, T target, T& velocity, float smoothSeconds, float deltaTime) {
  // A critically damped spring, solved exactly for the step. From offset 10 at rest, with 1 smooth
  // second and a step of 0.5, omega is 2, push is 10 and the new offset is 20 * 0.368 = 7.36.
  const float omega = 2 / std::max(smoothSeconds, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const T offset = from - target;
  const T push = (velocity + omega * offset) * deltaTime;
  const T newOffset = (offset + push) * decay;
  velocity = (velocity - omega * push) * decay;
  // A negative product means the step crossed the target, so it stops there instead of swinging
  // past.
  if (glm::dot(offset, newOffset) < 0) {
    velocity = T(0);
    return target;
  }
  return target + newOffset;
}

}  // namespace

// The clamp keeps the cast within int, where overflow would be undefined. Halves go to the even
// number in the default rounding mode: 2.5 gives 2.
int RoundToInt(float value) { return static_cast<int>(std::nearbyint(std::clamp(value, -2e9f, 2e9f))); }

// Gives zero for a vector too short to have a direction; LookRotation tests for exactly that.
Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3(0);
}

float MoveTowards(float from, float target, float maxStep) {
  return std::abs(target - from) <= maxStep ? target : from + std::copysign(maxStep, target - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep) {
  const float distance = glm::distance(from, target);
  return distance <= maxStep || distance == 0 ? target : from + (target - from) * (maxStep / distance);
}

float SmoothDamp(float from, float target, float& velocity, float smoothSeconds, float deltaTime) {
  return Damp(from, target, velocity, smoothSeconds, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaTime) {
  return Damp(from, target, velocity, smoothSeconds, deltaTime);
}

float WrapAngle(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle plus 360 can round to 360 itself, which must become 0 to stay below 360.
  return wrapped < 360 ? wrapped : 0;
}

// The shorter turn, above -180 and up to 180: from 350 to 10 it is 20, and back it is -20.
float DeltaAngle(float from, float to) {
  const float turn = WrapAngle(to - from);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float fraction) { return from + DeltaAngle(from, to) * Clamp01(fraction); }

// Works for vectors of any length, and unlike an arc cosine stays precise near 0 and 180 degrees.
float Angle(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

// Applied to a vector, the roll acts first, then pitch, then yaw; ToEuler relies on this order.
Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  // As level is not negative, pitch stays within 90 degrees of level: Euler({120, 0, 0}) comes
  // back as about {60, 180, 180}, the same rotation.
  const float pitch = std::atan2(-axes[2].y, level);
  // Looking straight up or down, yaw and roll are the same turn: call it yaw.
  const bool vertical = level < 1e-4f;
  const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
  const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
  return {WrapAngle(glm::degrees(pitch)), WrapAngle(glm::degrees(yaw)), WrapAngle(glm::degrees(roll))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return degrees == 0 ? kNoRotation : glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // When forward runs along up, the cross product vanishes, so another axis stands in, chosen not
  // to be nearly parallel to forward.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float fraction) { return glm::normalize(glm::slerp(from, to, Clamp01(fraction))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the rotated axes as columns means a point is scaled first, then turned, then moved.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace zd
