/*
 * Flies planks in one after another from fixed starts while straightening their tilt. Only the
 * plank of the current stage moves; when it arrives it is hidden, the clock restarts and the next
 * one begins.
 */
#include "world/building/MovingWoodProp.h"

namespace zd {
namespace {

constexpr MovingWoodProp::Starts kForwardStarts{{{10.4f, -0.42f, 4.7f},
                                                 {-11.02f, -0.42f, 10.95f},
                                                 {8.83f, -0.42f, 16.76f},
                                                 {-10.25f, -0.42f, 23.69f},
                                                 {9.06f, -0.42f, 28.29f}}};
constexpr MovingWoodProp::Starts kUpStarts{{{10.75f, 1.95f, 5.27f},
                                            {-12.16f, 5.45f, 8.76f},
                                            {8.77f, 8.11f, 11.41f},
                                            {-8.5f, 11.54f, 15.28f},
                                            {9.63f, 15.01f, 17.89f}}};

constexpr float kPlankSpeed = 20;
constexpr float kFirstTilt = 60, kTiltPerSecond = 100;

}  // namespace

MovingWoodPropForward::MovingWoodPropForward() : MovingWoodProp(kForwardStarts) {}

MovingWoodPropUp::MovingWoodPropUp() : MovingWoodProp(kUpStarts) {}

void MovingWoodProp::Update() {
  stageSeconds_ += DeltaTime();
  Vec3 place = starts_[stage_];
  // Measured from the start position, not from the last frame. From x = 10.4 at 20 a second the
  // way takes 0.52 seconds, when 60 - 52 = 8 degrees of tilt remain.
  place.x = MoveTowards(place.x, 0, kPlankSpeed * stageSeconds_);
  const float tilt = MoveTowards(kFirstTilt, 0, kTiltPerSecond * stageSeconds_);
  planks[stage_]->SetLocalPosition(place).SetRotation(Euler(0, 0, tilt)).SetActive(place.x != 0);
  // MoveTowards ends exactly on its target, so comparing with 0 works.
  if (place.x != 0) return;
  stageSeconds_ = 0;
  // Disabling the component stops Update before stage_ can index past the last plank.
  if (++stage_ == kPlankCount) SetEnabled(false);
}

}  // namespace zd
