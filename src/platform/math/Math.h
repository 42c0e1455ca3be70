#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Vectors and rotations. Space is left-handed with y up and z forward; angles are in degrees.
namespace zd {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// From `a` to `b` by a fraction that is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& a, const T& b, float fraction) {
  return a + (b - a) * Clamp01(fraction);
}

/// The nearest integer; a half goes to the even one.
int RoundToInt(float value);

/// The same direction with length 1, or zero for a vector too short to have one.
Vec3 Normalized(Vec3 vector);

/// The vector without its height.
constexpr Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// A step of at most `maxStep`; the last step lands on the target exactly.
float MoveTowards(float from, float target, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep);

/// A critically damped approach that never overshoots. The caller keeps `velocity` between frames.
float SmoothDamp(float from, float target, float& velocity, float smoothSeconds, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaTime);

/// The same angle within 0..360.
float WrapAngle(float degrees);
/// The shorter turn from one angle to another, within -180..180.
float DeltaAngle(float from, float to);
/// Interpolates the shorter way round; the fraction is clamped to 0..1.
float LerpAngle(float from, float to, float fraction);
/// The angle between two directions, 0..180.
float Angle(Vec3 a, Vec3 b);
/// The angle between two directions, positive when the turn is clockwise looking down `axis` from its tip.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z first, then x (positive looks down), then y (positive looks right).
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// The inverse of `Euler`, each angle within 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward axis points along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Interpolates the shorter way round; the fraction is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float fraction);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1));

}  // namespace zd
