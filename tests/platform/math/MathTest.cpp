/*
 * Checks rotations, angles, smoothing and rounding on worked values, and that built solids face
 * outward.
 */
#include <gtest/gtest.h>

#include "platform/geometry/MeshBuilder.h"

namespace zd {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-2f); }

TEST(Math, EulerAnglesTurnAboutZThenXThenY) {
  ExpectNear(Euler(0, 90, 0) * kForward, kRight);
  ExpectNear(Euler(90, 0, 0) * kForward, -kUp);
  // Z takes right to up, X takes up to forward and Y takes forward back to right; another order
  // would end elsewhere.
  ExpectNear(Euler(90, 90, 90) * kRight, kRight);
  // At a pitch of 90, yaw and roll turn about the same axis, so many triples mean one rotation;
  // the one with a roll of 0 is expected back.
  for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(300, 45, 350), Vec3(90, 120, 0)})
    ExpectNear(ToEuler(Euler(angles)), angles);
  ExpectNear(ToEuler(LookRotation({1, -1, 0})), {45, 90, 0});
  ExpectNear(LookRotation(kUp) * kForward, kUp);
}

TEST(Math, AnglesGoTheShorterWay) {
  // From 350 up to 10 are 20 degrees, three quarters of which lead to 365, wrapped to 5.
  EXPECT_FLOAT_EQ(WrapAngle(LerpAngle(350, 10, 0.75f)), 5);
  EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
  EXPECT_FLOAT_EQ(SignedAngle(kForward, -kRight, kUp), -90);
}

TEST(Math, ApproachesArriveWithoutOvershooting) {
  const Vec3 target{0.1f, 7.3f, -2.9f};
  Vec3 position(0);
  float damped = 0, velocity = 500;
  for (int frame = 0; frame < 50; ++frame) {
    // The way is about 7.86 long, so the 27th step is shorter than 0.3 and has to land on the
    // target exactly.
    position = MoveTowards(position, target, 0.3f);
    damped = SmoothDamp(damped, 1, velocity, 0.1f, 0.02f);
    ASSERT_LE(damped, 1);
  }
  EXPECT_EQ(position, target);
  EXPECT_NEAR(damped, 1, 1e-3);
}

TEST(Math, HalvesRoundToEven) {
  for (const auto& [value, rounded] : {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {2.51f, 3}})
    EXPECT_EQ(RoundToInt(value), rounded);
}

TEST(MeshBuilder, SolidsFaceOutwardEvenWhenMirrored) {
  for (const float mirror : {1.0f, -1.0f}) {
    const MeshRef mesh = MeshBuilder()
                             .Push(Vec3(0), Vec3(0), {mirror, 1, 1})
                             .Box(Vec3(0), {1, 2, 3})
                             .Tube(-kUp, kUp, 1, 0)
                             .Ellipsoid(Vec3(0), {1, 2, 1})
                             .Build();
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
      const Vertex &a = mesh->vertices[mesh->indices[i]], &b = mesh->vertices[mesh->indices[i + 1]],
                   &c = mesh->vertices[mesh->indices[i + 2]];
      // Each solid encloses the origin, so an outward normal points the same way as its position.
      // The second check compares the winding with the normal, which mirroring x would turn round
      // if nothing made up for it.
      ASSERT_GT(glm::dot(a.normal, a.position), 0);
      ASSERT_GT(glm::dot(a.normal, glm::cross(b.position - a.position, c.position - a.position)), 0);
    }
  }
}

}  // namespace
}  // namespace zd
