#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace zd {

/// Makes a group of walls solid when a scene event asks. The island's walls are solid from the start, so no game scene
/// carries it.
class BigWallSc final : public Component {
 public:
  void EnableWallBox();

  std::vector<Handle<Object>> Walls;
};

}  // namespace zd
