#pragma once

#include "world/building/Building.h"

namespace zd {

/// The ramp, the pen of four walls and the single wall. Each stands on the builder's feet and faces his way.
std::array<Template, Building::kPropCount> PropTemplates();

}  // namespace zd
