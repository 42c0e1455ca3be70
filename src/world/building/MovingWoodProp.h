#pragma once

#include <array>

#include "platform/scene/Object.h"

namespace zd {

/// Flies five planks into a new prop, one after another and from alternate sides.
class MovingWoodProp : public Component {
 public:
  static constexpr int kPlankCount = 5;
  using Starts = std::array<Vec3, kPlankCount>;

  void Update() override;

  std::array<Handle<Object>, kPlankCount> planks;

 protected:
  explicit MovingWoodProp(const Starts& starts) : starts_(starts) {}

 private:
  Starts starts_;  ///< In the space of the planks' parent; each flies to x = 0.
  int stage_ = 0;
  float stageSeconds_ = 0;
};

class MovingWoodPropForward final : public MovingWoodProp {
 public:
  MovingWoodPropForward();
};

class MovingWoodPropUp final : public MovingWoodProp {
 public:
  MovingWoodPropUp();
};

}  // namespace zd
