/*
 * Runs the small behaviours of the waiting figures. A gesture lasts from StartAnim until the
 * countdown in Update returns the animator to 0.
 */
#include "world/bystanders/Bystanders.h"

#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr int kLongGesture = 4;
constexpr float kWanderRadius = 50;
constexpr float kWanderSpeed = 5;

}  // namespace

void Animationbeforestart::Start() {
  animator = Self().Find<Animator>();
  if (!animator) GetClient().log.Error(" Missing Animator Component");
}

void Animationbeforestart::StartAnim() {
  // A call during a gesture is ignored, so the countdown is not restarted.
  if (!animator || std::exchange(gesturing_, true)) return;
  const int drawn = GetClient().random.Int(1, 9);
  // Draws of 2, 4 and 8 all give gesture 4.
  const int gesture = drawn == 2 || drawn == 8 ? kLongGesture : drawn;
  animator->SetInteger("Animation_int", gesture);
  timenextfire = gesture == kLongGesture ? 4 : 2;
}

void Animationbeforestart::Update() {
  // Rounding ends the countdown at about 0.5, so a gesture of 2 lasts about 1.5 s.
  if (!gesturing_ || RoundToInt(timenextfire -= DeltaTime()) > 0) return;
  animator->SetInteger("Animation_int", 0);
  gesturing_ = false;
}

void AnimationbeforestartAI::Update() {
  if (!animator) return;
  const Vec3 direction = Normalized(GetClient().random.PointIn({Vec3(-1), Vec3(1)}));
  // The goal is drawn anew in every frame, always 50 units from the centre.
  Self().Get<NavAgent>().SetDestination(center + direction * kWanderRadius);
  animator->SetFloat("Speed_f", 0.6f);
  Self().Translate(kForward * kWanderSpeed * DeltaTime());
}

void RandomPlInStart::Start() {
  Random& random = GetClient().random;
  (random.Chance(0.5f) ? two : One)->SetActive(true);
  Self().SetLocalRotation(Euler(0, random.Float(150, 235), 0));
}

}  // namespace zd
