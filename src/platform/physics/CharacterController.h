#pragma once

#include <optional>

#include "platform/physics/Collider.h"

namespace zd {

/// An upright capsule that walks: it slides along walls, climbs slopes and steps, and keeps to the ground downhill.
/// It is also a collider that casts hit and that sets off triggers. Its fields may be changed at any time.
class CharacterController final : public Collider {
 public:
  /// A person with the object at their feet.
  CharacterController() { center = {0, 2.2f, 0}; }

  /// Moves by a world vector as far as solids allow; there is no gravity but what `motion` holds. A small direct shift
  /// of the object since the last move is checked along with it. Does nothing while disabled.
  void Move(Vec3 motion);
  /// The last move ended on ground that can be stood on.
  bool IsGrounded() const { return grounded_; }

  Volume WorldShape() const override;
  void OnEnable() override;
  void OnDisable() override;

  float radius = 0.91f;
  float height = 4.24f;
  float skinWidth = 0.08f;  ///< Kept clear above and below the capsule.
  float stepOffset = 1;     ///< The highest step that it walks up.
  float slopeLimit = 50;    ///< Degrees.

 private:
  std::optional<Vec3> lastEnd_;
  bool grounded_ = false;
};

}  // namespace zd
