/*
 * Declares the builder that fills a scene for one island tier.
 */
#pragma once

#include "content/island/Island.h"

namespace zd {

void BuildBattleRoyaleScene(Scene& scene, IslandTier tier);

}  // namespace zd
