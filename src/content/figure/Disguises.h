#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// The knocked-down form, hidden, as a child of `root`.
Object& AddChicken(Object& root);
/// The wing suit, hidden, on the figure below `root`, which gets its `WindFlyingLinker`.
Object& AddWingSuit(Object& root);

}  // namespace zd
