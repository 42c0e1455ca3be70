#pragma once

#include <string>
#include <vector>

#include "content/models/BuildingModels.h"
#include "content/models/SceneryModels.h"
#include "platform/geometry/Heightfield.h"
#include "platform/math/Rect.h"

namespace zd {

/// The x and z of a point.
constexpr Vec2 OnMap(Vec3 point) { return {point.x, point.z}; }

/// Where everything on the island stands. It is the same in every client and both tiers, names included.
struct IslandLayout {
  static constexpr float kSeaLevel = -21;
  /// The sea is shallow enough to wade in, however far out.
  static constexpr float kSeaFloor = -24;
  /// The waiting area: an airstrip by a lake, within the fence "Gedar".
  static constexpr Rect kAirstrip{{1800, 676}, {2050, 780}};
  static constexpr float kAirstripHeight = -15.2f;

  /// Worked out on first use.
  static const IslandLayout& Get();

  /// What a cell of the heightfield is used for. Nothing grows on one that is `Built`.
  enum class Use : std::uint8_t { Meadow, Built, Wheat, Crop, Lavender, Ploughed };

  struct Hamlet {
    std::string name;
    Spot spot;  ///< The middle of the street, which runs along the spot's x axis.
  };

  struct House {
    std::string name;
    BuildingKind kind;
    Spot spot;
    int hamlet;
    int paint;
  };

  struct Door {
    std::string name;
    Spot hinge;
    Vec3 threshold;  ///< The middle of the doorway's floor.
    int house;
    bool closedAt180;  ///< Hung from the other jamb, it is shut at a half turn.
  };

  struct Breakable {
    std::string name;
    BreakableKind kind;
    Spot spot;
    float scale = 1;
    int house = -1;  ///< The house that it stands in, if any.
  };

  struct Scenery {
    SceneryKind kind;
    Spot spot;
    float scale = 1;
  };

  struct Road {
    std::vector<Vec2> points;
    float width;
    bool isPath = false;  ///< Paved and unmarked.
  };

  struct Wood {
    Vec2 center;
    float radius;
  };

  struct ZipLine {
    std::array<Vec3, 2> feet;  ///< Of its two masts.
    float mastHeight;
  };

  Vec3 OnGround(Vec2 point) const { return {point.x, heights->HeightAt(point.x, point.y), point.y}; }
  /// The index of the heightfield's cell at a point, or of the nearest one.
  int CellAt(Vec2 point) const;
  Use UseAt(Vec2 point) const { return uses[CellAt(point)]; }

  HeightfieldRef heights;
  std::vector<Use> uses;
  std::vector<Hamlet> hamlets;
  std::vector<House> houses;
  std::vector<Door> doors;
  std::vector<Breakable> breakables;
  std::vector<Scenery> scenery;
  std::vector<Road> roads;
  std::vector<Wood> woods;
  std::vector<ZipLine> zipLines;
  /// Clear places on a floor or the ground, for a loot box up to 4 units long and for a loose item.
  std::vector<Spot> boxSpots, lootSpots;
};

}  // namespace zd
