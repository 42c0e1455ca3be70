#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// Spins its object about z.
class ScriptPropeller final : public Component {
 public:
  void Update() override { Self().Rotate({0, 0, speed * DeltaTime()}); }

  float speed = 1000;  ///< Degrees a second.
};

}  // namespace zd
