#pragma once

#include "platform/geometry/Texture.h"

namespace zd {

class Object;
class Scene;

/// Builds the two maps of Vorezod Ured and the floor for those who wait. The maps' floodlights go under `lights`.
void BuildYards(Scene& scene, Object& lights);

/// Map 1 or 2 from above, for the vote.
const TextureRef& YardPlan(int map);

}  // namespace zd
