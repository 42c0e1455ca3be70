#pragma once

#include "content/island/IslandLayout.h"
#include "platform/math/Random.h"

namespace zd {

/// Fills an `IslandLayout`, keeping track of the room that is still free.
class Planner {
 public:
  explicit Planner(IslandLayout& planned) : layout(planned), taken_(planned.uses.size()) {}

  /// Dry, open land that nothing has claimed.
  bool IsFree(Vec2 point) const;
  /// Claims the cells within a radius, without changing their use.
  void KeepClear(Vec2 center, float radius);
  void Reserve(const Rect& area, IslandLayout::Use use);
  /// Marks as built the cells under a rectangle about a spot.
  void BuildOver(const Spot& spot, Vec2 size);

  void AddRoad(IslandLayout::Road road);
  void AddBreakable(BreakableKind kind, const Spot& spot, float scale = 1, int house = -1);
  void AddScenery(SceneryKind kind, const Spot& spot, float scale = 1);
  /// A spot on the ground there, facing anywhere.
  Spot AnyWay(Vec2 point) { return {layout.OnGround(point), random.Float(0, 360)}; }
  /// A point within a radius, every one equally likely.
  Vec2 Near(Vec2 center, float radius);

  IslandLayout& layout;
  Random random{20240};

 private:
  std::vector<bool> taken_;
};

// The stages of planning, in the order that they run.
void LayRoad(Planner& planner, const IslandLayout::Hamlet& from, const IslandLayout::Hamlet& to);
void Settle(Planner& planner, int hamlet);
void StringZipLine(Planner& planner, Vec2 from, Vec2 to);
void FillCountryside(Planner& planner);

}  // namespace zd
