#pragma once

#include <optional>

#include "content/models/Block.h"
#include "platform/geometry/Mesh.h"

namespace zd {

enum class SceneryKind {
  Bush,
  FloweringBush,
  Rock,
  HayBale,
  Crate,
  Barrel,
  StreetLamp,
  PicketFence,  ///< 10 units along x.
  Well,
  WaterTower,
  Windmill,
  Lighthouse,
  Tent,
  Windsock,
};

/// A thing that stands on the origin and never breaks.
struct SceneryModel {
  MeshRef mesh;
  std::optional<Block> solid;
};

const SceneryModel& ModelOf(SceneryKind kind);

}  // namespace zd
