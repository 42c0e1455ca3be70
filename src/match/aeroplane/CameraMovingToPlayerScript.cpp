/*
 * Flies a temporary camera to the player's camera in LateUpdate, easing position, field of view
 * and rotation independently. The goal for the position is read afresh each frame, while the goal
 * for the rotation is the one the player's camera had at Awake.
 */
#include "match/aeroplane/CameraMovingToPlayerScript.h"

#include "common/Tags.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace zd {
namespace {

constexpr float kSpeed = 100;
constexpr float kDegreesPerSecond = 120;
constexpr float kPlayersFieldOfView = 60;
constexpr float kZoomSeconds = 0.5f;

}  // namespace

void CameraMovingToPlayerScript::Awake() {
  CameraPlayer = GetScene().FindWithTag(tags::kMainCamera);
  targetRotation = CameraPlayer->Rotation();
}

void CameraMovingToPlayerScript::LateUpdate() {
  const Vec3 target = CameraPlayer->Position();
  Self().SetPosition(MoveTowards(Self().Position(), target, kSpeed * DeltaTime()));
  // Exact equality can be met because MoveTowards lands on its target instead of passing it.
  if (Flat(Self().Position()) == Flat(target)) Self().Destroy(0.2f);

  float& fieldOfView = Self().Get<Camera>().fieldOfView;
  fieldOfView = SmoothDamp(fieldOfView, kPlayersFieldOfView, zoomVelocity_, kZoomSeconds, DeltaTime());

  // A quaternion and its negative are the same turn, hence the absolute value. The clamp keeps
  // rounding from pushing acos out of its domain.
  const float alignment = Clamp01(std::abs(glm::dot(Self().Rotation(), targetRotation)));
  // The dot product is the cosine of half the angle: 0.5 gives 60, so 120 degrees are left, one
  // second's turning.
  const float degreesLeft = 2 * glm::degrees(std::acos(alignment));
  const float step = kDegreesPerSecond * DeltaTime();
  // Snapping on the last step also avoids a division by zero once aligned.
  Self().SetRotation(degreesLeft <= step ? targetRotation
                                         : Slerp(Self().Rotation(), targetRotation, step / degreesLeft));
}

}  // namespace zd
