#pragma once

#include "world/detail/DistanceSwitch.h"

namespace zd {

/// Swaps its object's renderer for a simpler mesh when the camera is far.
class FarAndNear final : public DistanceSwitch {
 public:
  void Start() override;

  Handle<Object> SmallMesh;
  bool IsObjectGetHit = false;  ///< Another renderer has taken over from the object's own.
  bool NeedMoreDistance = false;
  bool IsGroundHouses = false;  ///< A group of houses, measured from `WhereIsGroundHouses`.
  Handle<Object> WhereIsGroundHouses;

 private:
  void CheckFar(Vec3 cameraPosition) override;
};

}  // namespace zd
