#pragma once

#include <memory>

#include "platform/scene/Catalog.h"

namespace zd {

/// The game's scenes by build index, and its networked templates. The game starts in scene 0.
std::shared_ptr<const Catalog> GameCatalog();

}  // namespace zd
