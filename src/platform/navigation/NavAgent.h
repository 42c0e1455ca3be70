#pragma once

#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace zd {

class NavSurface;

/// Walks its object, which is at its feet, over the scene's NavSurface; without one it stands still. It follows the
/// ground and collides with nothing. Disabling it drops the destination.
class NavAgent final : public Component {
 public:
  /// Cheap to repeat for a goal that moves: the path is searched again only once the goal has moved noticeably.
  void SetDestination(Vec3 destination);
  /// Halts at once, keeping the destination.
  void Stop() { stopped_ = true; }
  void Resume() { stopped_ = false; }
  /// Jumps to the point of the mesh nearest to `position` and drops the destination. False if there is none close.
  bool Warp(Vec3 position);

  bool IsOnMesh() const;
  Vec3 Velocity() const { return velocity_; }
  /// Along the path.
  float RemainingDistance() const;

  void LateUpdate() override;
  void OnDisable() override { DropDestination(); }

  float speed = 3.5f;
  float acceleration = 40;
  float angularSpeed = 360;  ///< Degrees a second at which it turns to face its way; 0 leaves turning to others.
  float stoppingDistance = 0;

 private:
  NavSurface* Surface() const;
  void DropDestination();
  void Plan();
  bool HasArrived() const;
  Vec3 Advance(Vec3 position, float distance);
  void Face(Vec3 direction);

  std::optional<Vec3> destination_;
  Vec3 plannedFor_{0};
  Vec3 leftAt_{0};             ///< Where it last put the object; anywhere else, something has moved it.
  std::vector<Vec3> corners_;  ///< The next one is last.
  Vec3 velocity_{0};
  float pace_ = 0;
  bool planAgainAtEnd_ = false;
  bool stopped_ = false;
};

}  // namespace zd
