#pragma once

#include "world/detail/ScatterSpawner.h"

namespace zd {

/// Scatters one more than `maxGrassCount` tufts, one to a tick, and then removes its object.
class SwGra final : public ScatterSpawner {
 public:
  void Start() override;

  int CountGrassNow = 0;
  int maxGrassCount = -1;
  Template GrassObject;
  Handle<Object> WherePickGrass;  ///< The parent of the tufts.

 private:
  void Gag();
};

}  // namespace zd
