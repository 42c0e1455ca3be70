#pragma once

#include "platform/scene/Catalog.h"
#include "platform/scene/Component.h"

namespace zd {

/// The aeroplane, which flies along -x and has a view of its own. Each client flies its own.
class MoveAirPlaneScr final : public Component {
 public:
  /// Ends the aeroplane's view, and sends a camera from there after the player.
  void TurnOffCam();

  void Awake() override;
  void Update() override;

  float speed = 70;
  bool StartMove = false;
  bool turncam = false;  ///< Asks for the view to be switched on.

  // Set by the scene.
  Handle<Object> camero;                         ///< The view's camera and ears.
  Handle<Object> Cubee;                          ///< The pivot that it circles.
  Handle<Object> MapAirPlane;                    ///< The mark on the maps.
  Handle<Object> CanvasMove;                     ///< The view's interface.
  Handle<Object> AirplaneReal, AirplaneMachine;  ///< The two models; `randomAirplane` 1 flies the first.
  Template CameraMovingToPlayer;

 private:
  void ShowView(bool shown);

  int randomAirplane = 1;
};

}  // namespace zd
