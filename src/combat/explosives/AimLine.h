#pragma once

#include <vector>

#include "combat/explosives/Explosives.h"
#include "platform/scene/Object.h"
#include "player/Stance.h"

/// The arc that shows where a grenade will fly.

namespace zd {

/// A throw over level ground.
struct ThrowArc {
  /// `resolution` + 1 points from the hand to where it is level again, running along +z.
  std::vector<Vec3> CalculateArcArray() const;

  float velocity = kThrowSpeed;
  float angle = 45;
  int resolution = 10;
};

/// Keeps the aim line turned with the camera.
class Linegrandletarget final : public Component {
 public:
  void WhereLine(Stance::Posture posture);
  void Update() override;

 private:
  float setleftright = 0, setupdown = 0;  ///< Taken from the camera's yaw and pitch.
};

/// Draws the arc with its object's line renderer.
class ScriptLineGrendl final : public Component, public ThrowArc {
 public:
  void Start() override;
};

/// Draws the arc as a flat strip with its object's mesh renderer.
class LineMesh final : public Component, public ThrowArc {
 public:
  void Start() override;

  float meshWidth = 0.2f;
};

}  // namespace zd
