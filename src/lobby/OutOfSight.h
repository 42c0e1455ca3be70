#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/AnchoredRect.h"

namespace zd {

/// Takes a panel off the screen without hiding it, which would stop the request that runs on it.
inline void MoveOutOfSight(Object& panel) { panel.Get<AnchoredRect>().position = Vec2(15000); }

}  // namespace zd
