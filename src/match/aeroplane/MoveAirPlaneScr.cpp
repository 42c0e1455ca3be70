/*
 * Flies the aeroplane and switches its view on and off as one group of objects. The view starts
 * hidden, and `turncam` and `StartMove` are separate requests, so the view can open before the
 * flight begins.
 */
#include "match/aeroplane/MoveAirPlaneScr.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "world/Showing.h"

namespace zd {

void MoveAirPlaneScr::Awake() {
  ShowView(false);
  SetActive(AirplaneReal, randomAirplane == 1);
  SetActive(AirplaneMachine, randomAirplane != 1);
}

void MoveAirPlaneScr::Update() {
  // The exchange clears the request, so it is served once.
  if (std::exchange(turncam, false)) ShowView(true);
  if (!StartMove) return;
  Self().SetPosition(Self().Position() - kRight * speed * DeltaTime());
  if (auto& engine = Self().Get<AudioSource>(); !engine.IsPlaying()) engine.Play();
}

void MoveAirPlaneScr::TurnOffCam() {
  // Starts from the view's own position and rotation, so the picture does not jump.
  GetScene().Instantiate(CameraMovingToPlayer, camero->Position(), camero->Rotation()).SetName("CameraMoving");
  ShowView(false);
}

void MoveAirPlaneScr::ShowView(bool shown) { SetAllActive(std::array{camero, Cubee, MapAirPlane, CanvasMove}, shown); }

}  // namespace zd
