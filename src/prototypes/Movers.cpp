/*
 * Moves characters, agents and props, and makes the bullets and grenades some of them fire. The
 * keyboard characters read named axes through MoveAxes() and scale them by the frame time; the
 * agents hand a destination to their NavAgent instead. MoveNewCharTest splits its work: Update()
 * reads presses and sets animator states, while FixedUpdate() moves the body and keeps
 * moveDirection from one step to the next. Thrown grenades get their velocity right after they are
 * made, so their templates need a RigidBody.
 */
#include "prototypes/Movers.h"

#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "player/Stance.h"
#include "prototypes/NamedInput.h"

namespace zd {
namespace {

constexpr float kThrowSpeed = 30;

Vec2 MoveAxes(Client& client) {
  return {named_input::Axis(client, "Horizontal"), named_input::Axis(client, "Vertical")};
}

}  // namespace

void EnimyAI::Start() {
  Self().Get<Animator>().SetInteger("WeaponType_int", 7);
  Self().Get<Animator>().SetFloat("Speed_f", 0);
  timers.Every(0, 0.2f, "Every0_2Sec", [this] { Every0_2Sec(); });
}

// Takes the first tagged collider in the order the overlap query returns them, which need not be
// the nearest.
void EnimyAI::Every0_2Sec() {
  for (const Collider* near : GetClient().Get<Physics>().OverlapSphere(Self().Position(), LookRadius)) {
    if (near->Self().Tag() != "Player") continue;
    const Vec3 prey = near->Self().Position();
    Self().Get<NavAgent>().SetDestination(prey);
    // Flat() drops the height difference, so the body turns without tilting. With a DeltaTime() of
    // 0.01 the blend is 0.5, half of the remaining turn.
    Self().SetRotation(Slerp(Self().Rotation(), LookRotation(Flat(prey - Self().Position())), DeltaTime() * 50));
    return;
  }
}

void EnimyAI::Update() {
  if (Health > 0) return;
  Self().Get<Animator>().SetTrigger("Death_b");
  Self().Destroy();
}

void AICubeControl::Update() {
  // Nothing below runs until the countdown is spent, so gravity and movement apply for single
  // frames. From the ground with a frame of 0.02 s, the upward speed is 5 - 20 * 0.02 = 4.6 and
  // the rise asked for is 0.092.
  if (timenextfire.Advance(DeltaTime()) > 0) return;
  timenextfire = {2};
  auto& controller = Self().Get<CharacterController>();
  if (controller.IsGrounded()) {
    moveDirection = Self().Rotation() * Vec3(Self().Position().x, 0, Self().Position().y) * speed;
    moveDirection.y = jumpSpeed;
  }
  moveDirection.y -= gravity * DeltaTime();
  controller.Move(moveDirection * DeltaTime());
}

void SimpleAgent::Update() {
  // Set again every frame so that the agent keeps up with a moving target; targett must be
  // assigned.
  Self().Get<NavAgent>().SetDestination(targett->Position());
  Self().Get<Animator>().SetFloat("Speed_f", 0.6f);
}

void MoveNewCharTest::Update() {
  if (!animator) return;
  // Presses are read here rather than in the physics step, which may run twice in a frame or not at all.
  const Input& input = GetClient().Get<Input>();
  if (input.WasPressed(InputKey::MouseLeft)) animator->SetBool("Fire", true);
  if (input.WasReleased(InputKey::MouseLeft)) animator->SetBool("Fire", false);
  if (input.WasPressed(InputKey::C)) ToggleState(AnimationState::kCrouching);
  if (input.WasPressed(InputKey::Z)) ToggleState(AnimationState::kProne);
  if (input.WasPressed(InputKey::F)) animator->SetBool("PickUpItem", true);
  if (input.WasReleased(InputKey::G)) timers.After(1, "Toss", [this] { Toss(); });
}

void MoveNewCharTest::FixedUpdate() {
  if (!animator) return;
  auto& controller = Self().Get<CharacterController>();
  const Vec2 axes = MoveAxes(GetClient());
  // PushOff() must come before gravity, because it rebuilds moveDirection. In the air it is
  // skipped, so the character keeps its last horizontal velocity and gravity adds up.
  if (controller.IsGrounded()) PushOff(axes);
  moveDirection.y -= gravity * DeltaTime();
  controller.Move(moveDirection * DeltaTime());
  // With a step of 0.02 s, full forward gives step.y = 60 * 0.02 = 1.2: that is the animator's
  // "speed", and a tenth of it, 0.12, is the translation.
  const Vec2 step = axes * Vec2(50, 60) * DeltaTime();
  animator->SetFloat("speed", step.y);
  animator->SetFloat("leftright", -step.x);
  Self().Translate({step.x / 22, 0, step.y / 10});
  Self().Rotate({0, named_input::Axis(GetClient(), "Mouse X") * DeltaTime() * 150, 0});
}

void MoveNewCharTest::PushOff(Vec2 axes) {
  const bool jumps = GetClient().Get<Input>().IsHeld(InputKey::Space);
  auto& controller = Self().Get<CharacterController>();
  // The capsule shrinks for a jump and gets its full size back at the first grounded step without
  // Space.
  controller.skinWidth = jumps ? 1 : 0.08f;
  controller.radius = jumps ? 0.33f : 0.49f;
  controller.height = jumps ? 1.08f : 1.94f;
  animator->SetBool("Jump_b", jumps);
  animator->SetBool("Grounded", !jumps);
  moveDirection = Self().Rotation() * Vec3(axes.x, 0, axes.y) * speed;
  if (!jumps) return;
  moveDirection.y = jumpSpeed;
  timers.After(0.5f, "ResetJump", [this] { animator->ResetTrigger("Jump_b"); });
}

void MoveNewCharTest::ToggleState(int state) {
  // Asking for the current state returns to kArmed; asking for another switches straight to it, so
  // Z while crouching goes to prone.
  animator->SetInteger("State", animator->GetInteger("State") == state ? AnimationState::kArmed : state);
}

void MoveNewCharTest::Toss() {
  Object& grenade = GetScene().Instantiate(Grendle, LocaGrendle->Position(), LocaGrendle->Rotation());
  // The grenade starts at LocaGrendle but flies where the main camera looks at the moment of the
  // throw, a second after G was released.
  grenade.Get<RigidBody>().velocity = Camera::Main(GetScene())->Self().Forward() * kThrowSpeed;
}

void MovePlayer::Update() {
  auto& animator = Self().Get<Animator>();
  if (Health <= 0) animator.SetTrigger("Death_b");
  const Vec2 step = MoveAxes(GetClient()) * Vec2(100, 6) * DeltaTime();
  Self().Translate({step.x / 12, 0, step.y * 1.3f});
  // Moving backwards or left counts as a flat 0.3, and forwards or right is capped. With a frame
  // of 0.02 s, full forward gives step.y = 0.12, then 1.2, capped to 0.5.
  const auto share = [](float value, float most) { return value < 0 ? 0.3f : std::min(value, most); };
  animator.SetFloat("Speed_f", share(step.y * 10, 0.5f) + share(step.x, 0.3f));
}

void movemacing::Update() {
  const Vec3 nudge{named_input::Axis(GetClient(), "Mouse Y"), 0, named_input::Axis(GetClient(), "Mouse X")};
  Self().Translate((Vec3(-20, -20, 0) + nudge * 15.0f) * DeltaTime());
  for (const auto& rotor : {prop2, prop}) rotor->Rotate({0, -100 * DeltaTime(), 0});
}

void scriptTestWeapon::Update() {
  // Advanced ahead of the early returns, so the weapon also recovers while the button is up.
  ready_.Advance(DeltaTime(), 0.25f);
  if (named_input::WasReleased(GetClient(), "Fire1")) Self().Get<Animator>().ResetTrigger("Shoot_b");
  if (!named_input::IsHeld(GetClient(), "Fire1")) return;
  Self().Get<Animator>().SetTrigger("Shoot_b");
  if (!ready_.IsReady()) return;
  ready_.Spend();
  GetScene().Instantiate(bullett, Self().Position()).Destroy(0.9f);
}

void Testeuler::Whroww() {
  // Pitch comes from the camera plus howfarX, heading from this object, and the roll is zero.
  const float pitch = ToEuler(Camera::Main(GetScene())->Self().Rotation()).x + howfarX;
  Object& grenade =
      GetScene().Instantiate(GrendleIbject, Self().Position(), Euler(pitch, ToEuler(Self().Rotation()).y, 0));
  grenade.Get<RigidBody>().velocity = grenade.Forward() * kThrowSpeed;
}

void Testhart::Update() {
  if (!Shoot) return;
  TurnNeck(-20, false);
  timers.After(0.1f, "reset", [this] { TurnNeck(0, true); });
}

void Testhart::TurnNeck(float towards, bool animated) {
  Self().Get<Animator>().SetEnabled(animated);
  // Each call takes one smoothing step and leaves the rest to later calls; move and velocity_
  // carry the motion between them.
  move = SmoothDamp(move, towards, velocity_, 0.05f, DeltaTime());
  Neck->SetLocalRotation(Euler(0, move, 0));
}

}  // namespace zd
