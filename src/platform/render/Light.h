#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace zd {

/// Shines from its object, along the forward axis if it has a direction. The brightest directional light is the
/// sun, which casts the shadows; of the other kinds, the quality level's number of the nearest are drawn.
class Light final : public Component {
 public:
  enum class Kind { Directional, Point, Spot };

  explicit Light(Kind ofKind = Kind::Point, Color shade = kWhite, float brightness = 1, float reach = 10)
      : kind(ofKind), color(shade), intensity(brightness), range(reach) {}

  Kind kind;
  Color color;
  float intensity;         ///< At 1, a surface that faces the light shows about its own colour.
  float range;             ///< Where a point or spot light has faded to nothing.
  float spotAngle = 45;    ///< The full width of the cone.
  bool important = false;  ///< Drawn before nearer lights that are not.
};

}  // namespace zd
