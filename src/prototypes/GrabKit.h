#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "prototypes/Countdown.h"
#include "prototypes/Messages.h"

/// First-person handling of things: grab, throw and use, a reticle, and night vision to pick up.
namespace zd {

/// How one class of things is handled.
struct GrabTuning {
  std::string tag;
  float pickupRange, throwStrength, distance, maxDistance;
  bool weightless = false;
  bool freezeRotation = false;
};

/// Holds what lies in the middle of the view in front of the camera.
class DragRigidbodyUse final : public Component {
 public:
  void FixedUpdate() override;

  Handle<Camera> playerCam;
  std::string GrabButton = "Grab", ThrowButton = "Throw", UseButton = "Use";
  GrabTuning ObjectGrab{"Interact", 3, 50, 3, 4, true};
  GrabTuning ItemGrab{"InteractItem", 2, 45, 1, 2.5f};
  GrabTuning DoorGrab{"Door", 2, 10, 2, 3};
  bool isObjectHeld = false;

 private:
  void tryPickObject();
  void holdObject();
  void DropObject();
  void ThrowObject();
  void Use();
  void LetGo();

  GrabTuning active_ = ObjectGrab;  ///< That of the class last held.
  Handle<Object> objectHeld;
  bool tryPickupObject = false;
};

/// Draws a crosshair, which becomes the use reticle over a thing that can be handled.
class CrosshairGUI final : public Component {
 public:
  void Start() override;
  void Update() override;

  TextureRef m_crosshairTexture, m_useTexture;
  float RayLength = 3;
  bool m_UseReticle = false;
  bool m_ShowCursor = false;
  bool m_bIsCrosshairVisible = true;

 private:
  Rect m_crosshairRect;
};

/// Switches a light and the two image effects of its object's camera.
class NightVision final : public Component {
 public:
  void Start() override { isOpenVision = false; }
  void Update() override;
  void FixedUpdate() override;

  bool NightVisionAxis = false, isOpenVision = false;  ///< Both together toggle it.
  bool turnOn = false;
  bool pickedVision = false;
  Handle<Light> NightVisionLight;
  SoundRef turnOnVision, turnOffVision;

 private:
  bool soundplayed = false;
  bool cannighttorn = false;  ///< The cooldown is over.
  Countdown cooldown_{0};
};

/// The night-vision pickup.
class UseScript final : public MessageReceiver {
 public:
  void OnMessage(std::string_view name) override;

  Handle<NightVision> NightVisionScript;
  SoundRef PickupSound;

 private:
  void UseObject();
  Routine WaitToDestroy();
};

}  // namespace zd
