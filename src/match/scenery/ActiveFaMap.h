#pragma once

#include <vector>

#include "world/Showing.h"

namespace zd {

/// The plain map that stands in for the chunks while the island is seen from the aeroplane.
class ActiveFaMap final : public Component {
 public:
  void ActiveFaaMap() { SetAllActive(Map, true); }

  std::vector<Handle<Object>> Map;
};

}  // namespace zd
