#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"

class dtNavMeshQuery;

namespace zd {

/// Gives a scene its navigation mesh, which is in world space. Agents walk on the first active one.
class NavSurface final : public Component {
 public:
  struct Path {
    std::vector<Vec3> corners;  ///< From the start to the end; none if either is nowhere near the mesh.
    bool cutShort = false;      ///< The search grew too large: search again from the end.
  };

  explicit NavSurface(NavMeshRef mesh);
  ~NavSurface() override;

  /// The nearest point of the mesh, if there is one within `reach`.
  std::optional<Vec3> Nearest(Vec3 point, float reach);
  /// Leads as near to `to` as one can walk.
  Path FindPath(Vec3 from, Vec3 to);

 private:
  dtNavMeshQuery& Query();

  NavMeshRef mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;  ///< Made on first use: only the client that runs the bots needs one.
};

}  // namespace zd
