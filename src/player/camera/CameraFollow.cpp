/*
 * Trails the anchor in LateUpdate, then looks for obstacles between anchor and camera. An obstacle
 * does not move the camera directly: it changes the anchor's local depth, which the next Trail
 * follows. Once the line is clear, CheckReturnOrNo must find room before the anchor eases back.
 */
#include "player/camera/CameraFollow.h"

#include "common/Tags.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Client.h"
#include "player/Stance.h"

namespace zd {
namespace {

constexpr float kRestingDepth = Stance::kStandingView.z;
constexpr float kDepthSeconds = 0.2f;

}  // namespace

void CameraFollow::StartFollow(Object& anchor, const std::array<Handle<Object>, 4>& probes) {
  target = anchor;
  Cubetarget = probes;
}

void CameraFollow::Start() {
  timers.After(1, "EnableCamColl", [this] { StartCollCamera = true; });
}

void CameraFollow::LateUpdate() {
  if (!target) return;
  Trail();
  if (StartCollCamera && !ijumoedandinair) AvoidObstacles();
}

void CameraFollow::Trail() {
  const Vec3 anchor = target->Position();
  // Each frame closes a share of the remaining angle: 8 * 0.02 = 0.16 of it in a frame of 0.02
  // seconds.
  const float yaw =
      LerpAngle(ToEuler(Self().Rotation()).y, ToEuler(target->Rotation()).y, rotationDamping * DeltaTime());
  Vec3 position = anchor - AngleAxis(yaw, kUp) * kForward * distance;
  position.y = Lerp(Self().Position().y, anchor.y + height, heightDamping * DeltaTime());
  Self().SetPosition(position).LookAt(anchor);
}

void CameraFollow::AvoidObstacles() {
  const auto hit =
      GetClient().Get<Physics>().Linecast(target->Position(), Self().Position(), {.ignore = target->Parent()});
  if (!hit) {
    if (!StartReturn) timers.After(kDepthSeconds, "CheckReturnOrNo", [this] { CheckReturnOrNo(); });
  } else if (!tags::IsSquad(hit->object->Tag())) {
    // An obstacle 2 units away asks for a depth of 2.4.
    EaseDepth(hit->distance * HowNear);
    StartReturn = false;
  }
  if (StartReturn) EaseDepth(kRestingDepth);
}

void CameraFollow::EaseDepth(float depth) {
  // Idontknow carries the speed from one call to the next, which keeps the motion smooth when the
  // goal changes.
  zofcube = SmoothDamp(zofcube, depth, Idontknow, kDepthSeconds, DeltaTime());
  target->SetLocalPosition({Vec2(target->LocalPosition()), zofcube});
}

void CameraFollow::CheckReturnOrNo() {
  // The target may have gone during the timer's delay.
  if (!target) return;
  Physics& physics = GetClient().Get<Physics>();
  const RayFilter filter{.ignore = target->Parent()};
  auto hit = physics.Linecast(target->Position(), Cubetarget[0]->Position(), filter);
  if (!hit) hit = physics.Linecast(Cubetarget[2]->Position(), Cubetarget[1]->Position(), filter);
  if (!hit) hit = physics.Linecast(target->Position(), Cubetarget[3]->Position(), filter);
  StartReturn = !hit || tags::IsSquad(hit->object->Tag());
}

}  // namespace zd
