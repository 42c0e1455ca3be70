/*
 * Converts between the world and the picture: points to pixels, points of the picture to rays, and
 * offsets to clip space. All of these rest on HalfExtent, which hides the difference between
 * perspective and orthographic views and takes its proportions from PictureSize.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Screen.h"
#include "platform/scene/Client.h"

namespace zd {

Camera* Camera::Main(const Scene& scene) {
  const Object* object = scene.FindWithTag("MainCamera");
  return object ? object->Find<Camera>() : nullptr;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  constexpr float kLeastDepth = 1e-4f;
  const Vec3 local = glm::conjugate(Self().Rotation()) * (point - Self().Position());
  // The least depth avoids a division by zero in the camera's own plane. The depth returned is the
  // real one, by which callers can tell points behind the camera.
  const Vec2 fromCentre = Vec2(local) / HalfExtent(std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z);
  return {(fromCentre + 1.0f) * 0.5f * PictureSize(), local.z};
}

Camera::Ray Camera::ViewportRay(Vec2 point) const {
  const Vec3 onNearPlane = Self().Rotation() * Vec3((point * 2.0f - 1.0f) * HalfExtent(nearClip), nearClip);
  return {Self().Position() + onNearPlane, orthographic ? Self().Forward() : glm::normalize(onNearPlane)};
}

Vec2 Camera::PictureSize() const {
  return target ? Vec2(target->width, target->height) : GetClient().Get<Screen>().size;
}

Mat4 Camera::OffsetToClip() const {
  const Vec2 half = HalfExtent(nearClip);
  const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                       : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  return projection * glm::mat4_cast(glm::conjugate(Self().Rotation()));
}

Vec2 Camera::HalfExtent(float depth) const {
  const Vec2 size = PictureSize();
  // With 60 degrees, a depth of 10 gives a half height of 5.77, and a 16:9 picture a half width of
  // 10.26.
  const float height = orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
  return {height * size.x / size.y, height};
}

}  // namespace zd
