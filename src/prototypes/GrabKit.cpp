/*
 * Handles what the middle of the view points at, draws the reticle for it, and runs night vision
 * and its pickup. DragRigidbodyUse keeps the thing in objectHeld, with isObjectHeld telling
 * whether it is really carried and active_ how. Its Use sends "UseObject", the message that
 * UseScript answers. NightVision toggles its flags in FixedUpdate and applies them in Update.
 */
#include "prototypes/GrabKit.h"

#include "platform/audio/Soundscape.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Client.h"
#include "platform/ui/Ui.h"
#include "prototypes/NamedInput.h"
#include "world/Showing.h"

namespace zd {
namespace {

constexpr float kPullPerSecond = 10;

Object* InMiddleOfView(const Camera& camera, float reach) {
  const Camera::Ray ray = camera.ViewportRay();
  const auto hit = camera.GetClient().Get<Physics>().Raycast(ray.origin, ray.direction, reach);
  return hit ? hit->object : nullptr;
}

}  // namespace

void DragRigidbodyUse::FixedUpdate() {
  const auto held = [this](const std::string& button) { return named_input::IsHeld(GetClient(), button); };
  // The flag must fall with an empty handle, since holding, dropping and throwing all dereference
  // it.
  if (!objectHeld) isObjectHeld = false;
  if (isObjectHeld) {
    held(GrabButton) ? holdObject() : DropObject();
  } else if (held(GrabButton)) {
    // After a drop or a use tryPickupObject is false, so the first step with the button held only
    // arms it and the next one can grab.
    tryPickObject();
    tryPickupObject = true;
  }
  // Checked again because holdObject may just have dropped the thing.
  if (isObjectHeld && held(ThrowButton)) ThrowObject();
  if (held(UseButton)) Use();
}

void DragRigidbodyUse::tryPickObject() {
  Object* seen = InMiddleOfView(*playerCam, active_.pickupRange);
  if (!seen) return;
  // Set even if nothing below matches. Use relies on this: it clears tryPickupObject so that no
  // tuning applies, then takes the target from here.
  objectHeld = seen;
  auto* body = seen->Find<RigidBody>();
  for (const GrabTuning* tuning : {&ObjectGrab, &ItemGrab, &DoorGrab}) {
    if (!body || !tryPickupObject || seen->Tag() != tuning->tag) continue;
    isObjectHeld = true;
    active_ = *tuning;
    body->useGravity = !tuning->weightless;
    body->freezeRotation = tuning->freezeRotation;
  }
}

void DragRigidbodyUse::holdObject() {
  const Vec3 eye = playerCam->Self().Position();
  const Vec3 holdPoint = eye + playerCam->ViewportRay().direction * active_.distance;
  // The speed grows with the gap: half a unit off the hold point gives 5 units a second.
  objectHeld->Get<RigidBody>().velocity = (holdPoint - objectHeld->Position()) * kPullPerSecond;
  // Measured from the eye, not the hold point. With the default ObjectGrab a thing is held 3 away
  // and dropped past 4.
  if (glm::distance(objectHeld->Position(), eye) > active_.maxDistance) DropObject();
}

void DragRigidbodyUse::DropObject() {
  tryPickupObject = false;
  LetGo();
}

void DragRigidbodyUse::ThrowObject() {
  // The push must come before LetGo, which empties objectHeld.
  objectHeld->Get<RigidBody>().AddForce(playerCam->Self().Forward() * active_.throwStrength);
  LetGo();
}

void DragRigidbodyUse::LetGo() {
  // Needs a thing in objectHeld. Gravity and rotation are set to fixed values, not to those the
  // body had before the grab.
  RigidBody& body = std::exchange(objectHeld, nullptr)->Get<RigidBody>();
  body.useGravity = true;
  body.freezeRotation = false;
  isObjectHeld = false;
}

void DragRigidbodyUse::Use() {
  isObjectHeld = tryPickupObject = false;
  tryPickObject();
  if (const Handle<Object> target = std::exchange(objectHeld, nullptr)) SendMessage(*target, "UseObject");
}

void CrosshairGUI::Start() {
  const Texture& shown = *(m_UseReticle ? m_useTexture : m_crosshairTexture);
  const Vec2 size(shown.width, shown.height);
  // Truncation keeps the corner on whole pixels: a texture 65 wide on a screen 1920 wide starts at
  // 927, not 927.5.
  const Vec2 corner = glm::trunc((GetClient().Get<Screen>().size - size) / 2.0f);
  m_crosshairRect = {corner, corner + size};
}

void CrosshairGUI::Update() {
  const Camera* camera = Camera::Main(GetScene());
  if (const Object* seen = camera ? InMiddleOfView(*camera, RayLength) : nullptr) {
    m_UseReticle |= seen->Tag() == "Interact" || seen->Tag() == "InteractItem" || seen->Tag() == "Door";
  } else {
    m_UseReticle = false;
  }
  Input& input = GetClient().Get<Input>();
  if (input.WasPressed(InputKey::C)) m_ShowCursor = !m_ShowCursor;
  input.cursorLocked = !m_ShowCursor;
  if (m_UseReticle || m_bIsCrosshairVisible) {
    GetClient().Get<Ui>().overlay.Picture(m_crosshairRect, m_UseReticle ? m_useTexture : m_crosshairTexture);
  }
}

void NightVision::Update() {
  // Counts only while a toggle is barred. Advance rounds, so the wait of 1 ends with about half a
  // second left.
  if (!cannighttorn && cooldown_.Advance(DeltaTime()) <= 0) {
    cooldown_ = {1};
    cannighttorn = true;
  }
  Self().Get<NoiseAndScratches>().SetEnabled(turnOn);
  Self().Get<ColorCorrection>().SetEnabled(turnOn);
  NightVisionLight->SetEnabled(turnOn);
  // FixedUpdate clears soundplayed on a toggle, and the exchange sets it again, so the sound plays
  // once.
  if (!std::exchange(soundplayed, true)) GetClient().Get<Soundscape>().PlayFlat(turnOn ? turnOnVision : turnOffVision);
}

void NightVision::FixedUpdate() {
  if (!NightVisionAxis || !isOpenVision || !cannighttorn) return;
  turnOn = !turnOn;
  // Clearing cannighttorn starts the cooldown in Update; if both switches stay on, the vision
  // toggles again after it.
  soundplayed = cannighttorn = false;
}

void UseScript::OnMessage(std::string_view name) {
  if (name == "UseObject") UseObject();
}

void UseScript::UseObject() {
  NightVisionScript->pickedVision = true;
  // The object lives one more second, so it is hidden and its collider disabled at once.
  Enable<MeshRenderer>(Self(), false);
  Enable<Collider>(Self(), false);
  if (PickupSound) GetClient().Get<Soundscape>().PlayFlat(PickupSound);
  StartRoutine(WaitToDestroy());
}

Routine UseScript::WaitToDestroy() {
  co_await Seconds(1);
  Self().Destroy();
}

}  // namespace zd
