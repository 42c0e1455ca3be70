#pragma once

#include "world/detail/DistanceSwitch.h"

namespace zd {

/// Shows one of a house's three meshes by distance, and its furniture only from near by.
class LodForHouses final : public DistanceSwitch {
 public:
  void Start() override;

  Handle<Object> MediemMesh, SmallMesh;
  std::vector<Handle<Object>> OthersthingsInHouses;
  bool IsThingHide = false;
  bool DontShowAnyThingBuldDestory = false;  ///< The house is a ruin: no mesh at all, and the furniture for good.

 private:
  void CheckFar(Vec3 cameraPosition) override;
};

}  // namespace zd
