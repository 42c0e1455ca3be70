/*
 * Picks a random heading and a random delay at the start, then turns in Update and moves in
 * FixedUpdate. The turn begins at once, but the movement waits for the timer to set StartBooost.
 */
#include "match/aeroplane/ContParas.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr float kSpeed = 55;
constexpr float kTurnSeconds = 2;

}  // namespace

void ContParas::Start() {
  Random& random = GetClient().random;
  moveLeftRight = random.Int(10, 319);
  Self().Get<Animator>().SetBool("Fly", true);
  timers.After(random.Float(0.5f, 3), "StartBoostSpeed", [this] {
    StartBooost = true;
    Self().Get<Animator>().SetFloat("Speed_f", 0.8f);
  });
}

void ContParas::FixedUpdate() {
  // Uses the fixed step because this method runs at the physics rate, not once per drawn frame.
  if (StartBooost) Self().Translate(Vec3(0, 0, kSpeed * Clock::kFixedStep));
}

void ContParas::Update() {
  const float yaw =
      SmoothDamp(ToEuler(Self().LocalRotation()).y, moveLeftRight, yawVelocity_, kTurnSeconds, DeltaTime());
  Self().SetLocalRotation(Euler(0, yaw, 0));
}

}  // namespace zd
