#pragma once

#include "world/detail/DistanceSwitch.h"

namespace zd {

/// Deactivates small things while the camera is far from its object.
class HideObjectWhenFarOfCam final : public DistanceSwitch {
 public:
  void Start() override;

  std::vector<Handle<Object>> ObjectMustHideWhenFar;

 private:
  void CheckFar(Vec3 cameraPosition) override;
};

}  // namespace zd
