#pragma once

#include "world/detail/ScatterSpawner.h"

namespace zd {

/// Once a player is in the waiting area, scatters one more than `maxplayerCount` bystanders there, and removes itself.
class SwPlayer final : public ScatterSpawner {
 public:
  void Start() override;

  int maxplayerCount = 10;
  Template playerObject;
  Handle<Object> WherePickplayer;  ///< Their parent.

 private:
  void Gag();

  int CountplayerNow = 0;
};

}  // namespace zd
