#pragma once

#include "platform/scene/Component.h"

namespace zd {

/// Joins the meshes of its object and all below it into its own renderer, and deactivates the objects below.
class CombineItems final : public Component {
 public:
  void Start() override;
};

}  // namespace zd
