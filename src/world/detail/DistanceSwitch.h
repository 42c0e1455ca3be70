#pragma once

#include "platform/scene/Object.h"

namespace zd {

class Camera;

/// The base of the components that change an object's detail with its distance from the camera. Each checks on a
/// period of its own, so that the work is spread over the frames.
class DistanceSwitch : public Component {
 public:
  Handle<Camera> main;  ///< The main camera, unless the scene sets another.

 protected:
  /// Arms the timer "CheckFar". Checks before `idleSeconds` have passed do nothing.
  void StartChecks(float firstDelay, float period, float idleSeconds = 0);
  virtual void CheckFar(Vec3 cameraPosition) = 0;

 private:
  bool canIStartNow_ = false;
};

}  // namespace zd
