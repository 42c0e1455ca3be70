/*
 * Reveals the listed objects in order, the first at once and one more every two seconds.
 */
#pragma once

#include <vector>

#include "world/Showing.h"

namespace zd {

/// Reveals its objects one after another.
class ActiveWarBattle final : public Component {
 public:
  void ApperWarBattle() {
    timers.Every(0, 2, "Now", [this] {
      if (count < WarBatlle.size()) SetActive(WarBatlle[count++], true);
      // Tested after the reveal, so the timer ends with the last object, and an empty list ends it
      // at the first tick.
      if (count >= WarBatlle.size()) timers.Cancel("Now");
    });
  }

  std::vector<Handle<Object>> WarBatlle;

 private:
  std::size_t count = 0;
};

}  // namespace zd
