/*
 * Moves and turns the avatar in two layers each frame: a velocity with gravity goes through the
 * character controller, then the stick shifts the object directly. The stance and drop state of TW
 * choose speeds, poses and limits, while CW takes its height from the pitch. Timers end the jump,
 * its cooldown and the glider's opening pull. Start has to find TW and its animator before the
 * rest can run.
 */
#include "player/AnPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/CharacterController.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/CameraFollow.h"
#include "player/presentation/WeaponLinker.h"

namespace zd {
namespace {

constexpr float kControllerSpeed = 5;
constexpr float kJumpSpeed = 17;
constexpr float kJumpSeconds = 0.6f;
constexpr float kSecondsBetweenJumps = 1.4f;
constexpr float kSprintGravity = 30;
constexpr float kGliderGravity = 7;
constexpr float kFreeFallDrift = 5.1f;
constexpr float kLookSmoothing = 0.1f;

// The stick, scaled by these and by the frame's time, gives the step sideways and forward.
constexpr Vec2 kStickScale{55, 45};
// Compared with the scaled step, not the raw stick: in a frame of 0.02 s full forward gives 45 *
// 0.02 = 0.9, so the stick counts as pushed from about 0.18.
constexpr float kPushedStep = 0.16f;
constexpr float kAudibleStick = 0.2f;

struct Capsule {
  float radius, height, skinWidth;
};
constexpr Capsule kFirstCapsule{0.91f, 4.67f, 0.08f}, kTucked{0.33f, 1.08f, 1}, kUpright{0.91f, 4.07f, 0.08f};

void Resize(CharacterController& controller, const Capsule& capsule) {
  controller.radius = capsule.radius;
  controller.height = capsule.height;
  controller.skinWidth = capsule.skinWidth;
}

/// What divides the stick's step, sideways and forward.
Vec2 StepDivisor(const PlayerSettingScriptNow& avatar) {
  // A larger divisor is slower, and being knocked down outranks the stance. Full forward for 0.02
  // s is 0.9, which gives 0.9 / 8 = 0.11 standing and 0.9 / 25 = 0.036 in the last case.
  if (avatar.knockdown.IsChicken) return {17, 14};
  if (avatar.stance.IsModeAxe) return {15, 10};
  if (avatar.stance.IsStanding()) return {14, 8};
  return avatar.stance.IsCroshing() ? Vec2(18, 15) : Vec2(25, 25);
}

}  // namespace

void AnPlayer::ImInAir() {
  rotX = 30;
  if (CW) CW->height = 10;
  TW->animator->SetFloat("Body_Vertical_f", 0);
}

void AnPlayer::Start() {
  TW = Self().Get<PlayerSettingScriptNow>();
  // Copies of other players' avatars switch themselves off here, before the other handles are
  // filled.
  if (!TW->IsMine()) return SetEnabled(false);
  if (!TW->animator) {
    GetClient().log.Error("The avatar {} has no animation component, so it cannot move", Self().Name());
    return SetEnabled(false);
  }
  CW = GetScene().FindFirst<CameraFollow>();
  controller = Self().Get<CharacterController>();
  Resize(*controller, kFirstCapsule);
}

void AnPlayer::Update() {
  if (TW->stance.IsZipLineMode) {
    ShowGrounded();
    if (JumpAxis) TW->stance.DisableZipLine();
  } else {
    MoveByController();
  }
  // Tested after the controller has moved, so an avatar without control still falls.
  if (!TW->Iscontrol) return;
  if (!TW->stance.IsZipLineMode) {
    MoveByStick();
    if (TW->drop.ImInGlider && !controller->IsGrounded()) Glide();
  }
  Turn();
  Pitch();
}

void AnPlayer::MoveByController() {
  TuneFootsteps();
  if (TW->Iscontrol && controller->IsGrounded()) {
    if (!TW->drop.IjumpedAndImInAir) PaceFootsteps();
    ShowGrounded();
    // Replaces the whole vector, so the falling speed gathered in the air is reset on the ground.
    // Jump must come after it, or its upward speed would be lost.
    moveDirection = Self().Rotation() * Vec3(RunAxis.x, 0, RunAxis.y) * kControllerSpeed;
    if (JumpAxis && CanJump) {
      if (TW->stance.IsStanding()) TW->animator->SetFloat("Speed_f", 0);
      Jump();
    }
  }
  // Under the glider this fall is skipped, because Glide applies its own gravity.
  if (!TW->drop.ImInGlider) Fall(gravity);
  // Fall also moves the controller, so in a sprint the sideways part of the velocity is applied a
  // second time too.
  if (TW->stance.IsSpeeeeedMoving) Fall(kSprintGravity);
}

void AnPlayer::TuneFootsteps() {
  if (!FootSteps->IsPlaying()) return;
  FootSteps->mute = TW->knockdown.IsChicken;
  const Stance& stance = TW->stance;
  const float upright = stance.IsModeAxe ? 1.95f : Self().Get<WeaponLinker>().IWalkSlow ? 1.75f : 2.1f;
  FootSteps->SetPitch(stance.IsStanding() ? upright : stance.IsCroshing() ? 1.65f : 0.8f);
}

void AnPlayer::PaceFootsteps() {
  const bool walking = std::max(std::abs(RunAxis.x), std::abs(RunAxis.y)) > kAudibleStick;
  if (walking) TW->stance.StopSprint();
  // A sprint goes on with the stick at rest, so the steps keep sounding then; pushing the stick
  // ends the sprint.
  if (!walking && !TW->stance.IsSpeeeeedMoving) {
    FootSteps->Stop();
  } else if (!FootSteps->IsPlaying()) {
    FootSteps->Play();
  }
}

void AnPlayer::Fall(float acceleration) {
  // Speed first, then movement: from rest with 30 for 0.02 s the speed becomes -0.6 and the step
  // -0.012.
  moveDirection.y -= acceleration * DeltaTime();
  controller->Move(moveDirection * DeltaTime());
}

void AnPlayer::Jump() {
  FootSteps->Stop();
  // Cleared before anything else, so the second jump check, in MoveByStick, cannot fire in the
  // same frame.
  CanJump = false;
  timers.After(kSecondsBetweenJumps, "ResetJumppp", [this] { CanJump = true; });
  // When crouched or prone the jump button changes the stance instead of leaping, yet still starts
  // the cooldown.
  if (TW->stance.IsCroshing()) return TW->stance.ChrosingButton();
  if (TW->stance.IsProno()) return TW->stance.PronoButton();

  const bool armed = TW->stance.IsModeWeapon;
  // At 17 up against a gravity of 30 the top comes after 17 / 30 = 0.57 s, so the capsule is
  // restored to full height at about the peak.
  timers.After(kJumpSeconds, armed ? "ResetJumpforother" : "ResetJump", [this, armed] {
    if (!armed) TW->animator->ResetTrigger("Jump_b");
    Resize(*controller, kUpright);
  });
  Resize(*controller, kTucked);
  moveDirection.y = kJumpSpeed;
  TW->animator->SetTrigger("Jump_b");
  TW->animator->ResetTrigger("Grounded");
}

void AnPlayer::ShowGrounded() {
  TW->animator->ResetTrigger("Jump_b");
  TW->animator->SetTrigger("Grounded");
}

void AnPlayer::MoveByStick() {
  const bool sprinting = TW->stance.IsSpeeeeedMoving;
  if (JumpAxis && sprinting && CanJump && TW->animator->GetBool("Grounded")) Jump();

  const Vec2 stick = RunAxis * kStickScale * DeltaTime();
  const bool diagonal = stick.x != 0 && stick.y != 0;
  // Refreshed every fifth frame. In a sprint a straight or resting stick writes nothing, which
  // leaves the last values standing.
  if (GetClient().clock.frameCount % 5 == 0 && (diagonal || !sprinting)) {
    TW->animator->SetBool("IsMove", diagonal);
    TW->hud.SpreadCrosshair(diagonal);
  }
  const bool pushed = std::max(std::abs(stick.x), std::abs(stick.y)) >= kPushedStep;
  TW->drop.IjumpedAndImInAir ? Steer(stick, pushed) : Walk(stick, pushed);
}

void AnPlayer::Steer(Vec2 stick, bool pushed) {
  const bool gliding = TW->drop.ImInGlider;
  if (pushed) {
    Self().Translate(Vec3(stick.x, 0, stick.y) * (gliding ? 1.7f : 1.1f));
  } else if (!gliding) {
    // In free fall a resting stick still drifts forward; under the glider it does not.
    Self().Translate(kForward * kFreeFallDrift * DeltaTime());
  }
  TW->animator->SetFloat("Speed_f", pushed ? 2 * stick.y : 0);
  if (!gliding) TW->animator->SetFloat("leftright", pushed ? -stick.x : 0);
}

void AnPlayer::Walk(Vec2 stick, bool pushed) {
  if (pushed) {
    const Vec2 step = stick / StepDivisor(*TW);
    Self().Translate({step.x, 0, step.y});
  }
  // The walk blend is left alone in a sprint.
  if (TW->stance.IsSpeeeeedMoving) return;
  TW->animator->SetFloat("Speed_f", pushed ? 2 * stick.y : 0);
  TW->animator->SetFloat("leftright", pushed ? -stick.x : 0);
}

void AnPlayer::Glide() {
  TW->stance.StopSprint();
  // The first glide starts with a gravity of -70, which pulls upward, and one second later the
  // timer sets 7. The flag is not reset, so a later glide begins with 7.
  if (!std::exchange(hasGlided_, true)) timers.After(1, "FalseOnceonly", [this] { gravityGlider = kGliderGravity; });
  Fall(gravityGlider);
}

void AnPlayer::Turn() {
  const float drag = std::clamp(LookAxis.x, -19.0f, 18.0f);
  const bool slow = drag != 0 && std::abs(drag) < 4;
  // The scope outranks the slow drag. With the default 15 that makes 4.5 through the scope, 10.5
  // for a drag under 4 pixels and 15 otherwise.
  const float sensitivity = TW->stance.DisplayScope ? SenLeftRight * 0.3f : slow ? SenLeftRight - 4.5f : SenLeftRight;
  yawStep_ = SmoothDamp(yawStep_, drag * DeltaTime() * sensitivity, yawVelocity_, kLookSmoothing, DeltaTime());
  // Below this the turn has died away; going on would keep a resting avatar's state changing for ever.
  if (std::abs(yawStep_) > 1e-4f) Self().Rotate({0, yawStep_, 0});
}

void AnPlayer::Pitch() {
  const float target = rotX - SenUpDown * LookAxis.y * DeltaTime();
  // Smoothing comes before the clamp, so the stored pitch cannot leave -50 to 40, however hard the
  // drag.
  rotX = std::clamp(SmoothDamp(rotX, target, pitchVelocity_, kLookSmoothing, DeltaTime()), -50.0f, 40.0f);
  // The sign flips for the animator: -50, looking up, gives 1, and 40 gives -0.8.
  TW->animator->SetFloat("Body_Vertical_f", rotX / -50);
  if (!TW->stance.CanMoveScreen || !CW) return;
  if (TW->drop.IjumpedAndImInAir) {
    // The pitch of 30 that ImInAir sets gives the same height of 10 here, so the camera does not
    // jump.
    CW->height = rotX / 3;
  } else if (TW->stance.IsProno()) {
    // Tighter limits apply on the ground, and are stored back in rotX, so the next frame's drag
    // starts from the limit. Prone, the height stays between -0.9 and 1.4.
    rotX = std::clamp(rotX, -18.0f, 28.0f);
    CW->height = rotX / 20;
  } else {
    rotX = std::max(rotX, -22.0f);
    CW->height = rotX / 10;
  }
}

}  // namespace zd
