#pragma once

#include <vector>

#include "content/models/BreakableModels.h"

namespace zd {

enum class BuildingKind { Cottage, Shop, Warehouse };

/// A building about the origin, its front towards +z. Slot 1 of its meshes is the walls and slot 2 the roof, both
/// white, to be painted by materials; a wall's own mesh has no slot 2.
struct BuildingModel {
  static constexpr float kFloorHeight = 0.25f;
  static constexpr Vec2 kDoorSize{6, 7.6f};

  /// It runs along its own x axis, with its outside towards +z.
  struct Wall {
    Spot spot;
    std::vector<Block> blocks;
    MeshRef mesh;
  };

  struct Furnishing {
    BreakableKind kind;
    Spot spot;
  };

  Vec2 footprint;
  std::vector<Wall> walls;  ///< At most eight.
  MeshRef frame;            ///< Everything but the walls.
  MeshRef roofShape;        ///< What collides of the roof.
  std::vector<Block> frameBlocks;
  MeshRef whole, medium, small;

  std::vector<Spot> hinges;  ///< A leaf reaches along +x from its hinge, and opens inwards, to -z.
  std::vector<Furnishing> furniture;
  std::vector<Spot> boxSpots, lootSpots;
};

const BuildingModel& ModelOf(BuildingKind kind);

/// A door leaf with its hinge at the origin.
const MeshRef& DoorLeaf();

}  // namespace zd
