#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Object.h"

namespace zd {

struct Material;
using MaterialRef = std::shared_ptr<const Material>;

/// The two battle-royale scenes differ in how much grass grows. Ground, colliders and names are the same.
enum class IslandTier { Plain, Lush };

/// The objects of a new island that the rules of a match take charge of.
struct IslandObjects {
  /// Hiding `look` (roads) and `otherLook` (bushes, rocks, fences) leaves the ground and all colliders as they are.
  struct Chunk {
    Object* root;  ///< At the chunk's middle.
    Object* look;
    Object* otherLook;
  };

  Object* sun;  ///< Tagged "Sun".
  std::vector<Chunk> chunks;
  /// The materials of a chunk's roads, near and far.
  std::vector<MaterialRef> roadsNear, roadsFar;
  Object* substituteMap;  ///< Tagged "FakeMap".
  /// Its children, inactive at first: the roads, which are all that the chunks show from the aeroplane.
  std::vector<Object*> substituteParts;
};

/// Builds land, sea, hamlets, woods, zip lines, the waiting area and the floor that riders of the aeroplane are
/// parked on. Call it while a scene is being built. Loot, characters and cameras are not its business.
IslandObjects BuildIsland(Scene& scene, IslandTier tier);

}  // namespace zd
