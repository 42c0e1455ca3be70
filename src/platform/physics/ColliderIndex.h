#pragma once

#include <memory>
#include <vector>

#include "platform/math/Bounds.h"

struct btDbvt;

namespace zd {

class Collider;

/// Finds the colliders near a box or a line. One that has moved is filed anew only when a search needs it.
class ColliderIndex {
 public:
  enum class Kind { Solid, Trigger };

  ColliderIndex();
  ~ColliderIndex();

  /// Adds the collider, or notes that it has moved.
  void MarkStale(Collider& collider);
  void Remove(Collider& collider);

  /// Appends those that may reach into `area`.
  void Near(const Bounds& area, Kind kind, std::vector<Collider*>& found);
  /// The solids that the line may hit.
  std::vector<Collider*> Along(Vec3 from, Vec3 to);

 private:
  void Refile();
  /// True if the collider is new to its tree.
  bool File(Collider& collider);
  btDbvt& Tree(bool ofTriggers) { return ofTriggers ? *triggers_ : *solids_; }

  std::unique_ptr<btDbvt> solids_, triggers_;
  std::vector<Collider*> stale_;  ///< A gap is one that was removed.
};

}  // namespace zd
