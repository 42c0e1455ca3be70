/*
 * Gives physics tests a fresh client for each test, helpers that put simple colliders into its
 * scene, and a way to run it for a number of seconds in fixed steps.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Client.h"

namespace zd {

/// A client to build small scenes in.
class Playground : public testing::Test {
 protected:
  static constexpr float kFrame = Clock::kFixedStep;

  void Run(float seconds) {
    // Rounding keeps a quotient slightly below a whole number from losing a frame.
    for (int i = RoundToInt(seconds / kFrame); i > 0; --i) client.Tick(kFrame);
  }

  Object& AddBox(std::string name, Vec3 position, Vec3 size, Vec3 angles = Vec3(0)) {
    return client.scene.Create(std::move(name), position, Euler(angles)).Add<BoxCollider>(size).Self();
  }

  /// Its top is at height 0.
  Object& AddFloor() { return AddBox("Floor", {0, -0.5f, 0}, {1000, 1, 1000}); }

  /// Over -200 to 200 on both axes, with slopes of up to 40 degrees.
  HeightfieldRef AddHills() {
    // 81 points at a spacing of 5 span 400. Heights are stored row by row, with the column running
    // fastest.
    auto hills = std::make_shared<Heightfield>(Heightfield{{-200, -200}, 5, 81, 81});
    for (int row = 0; row < hills->rows; ++row) {
      for (int column = 0; column < hills->columns; ++column) {
        hills->heights.push_back(20 + 10 * std::sin(column * 0.4f) * std::cos(row * 0.3f));
      }
    }
    client.scene.Create("Hills").Add<TerrainCollider>(CollisionMesh::From(hills));
    return hills;
  }

  CharacterController& AddCharacter(Vec3 feet) {
    return client.scene.Create("Character", feet).Add<CharacterController>();
  }

  Client client;
  // Must stay below the client, which has to be built before it is asked for its physics.
  Physics& physics = client.Get<Physics>();
};

}  // namespace zd
