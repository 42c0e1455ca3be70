#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// Raises the sun for the start of a match.
class ChangeSun final : public Component {
 public:
  void GameStart() { Self().SetLocalRotation(Euler(115, 30, 0)); }
};

}  // namespace zd
