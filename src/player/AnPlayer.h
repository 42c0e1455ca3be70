#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace zd {

class AudioSource;
class CameraFollow;
class CharacterController;
class PlayerSettingScriptNow;

/// Moves and turns the owner's avatar by the stick and the look field. The other copies follow over the network.
class AnPlayer final : public Component {
 public:
  static constexpr float kGravityOnFoot = 30;

  /// The view from the aeroplane.
  void ImInAir();

  void Start() override;
  void Update() override;

  Vec2 RunAxis{0};   ///< The stick: x sideways, y forward.
  Vec2 LookAxis{0};  ///< The drag of this frame, in pixels.
  bool JumpAxis = false;

  float SenLeftRight = 15;
  float SenUpDown = 14;
  float gravity = kGravityOnFoot;
  Vec3 moveDirection{0};  ///< The controller's velocity.
  float rotX = 0;         ///< The pitch of the view; positive looks down.
  Handle<AudioSource> FootSteps;

 private:
  void MoveByController();
  void TuneFootsteps();
  void PaceFootsteps();
  void Fall(float acceleration);
  void Jump();
  void ShowGrounded();
  void MoveByStick();
  void Steer(Vec2 stick, bool pushed);
  void Walk(Vec2 stick, bool pushed);
  void Glide();
  void Turn();
  void Pitch();

  Handle<PlayerSettingScriptNow> TW;
  Handle<CameraFollow> CW;
  Handle<CharacterController> controller;
  bool CanJump = true;
  bool hasGlided_ = false;
  float gravityGlider = -70;  ///< The opening glider pulls upward for a second.
  float yawStep_ = 0;
  float yawVelocity_ = 0;
  float pitchVelocity_ = 0;
};

}  // namespace zd
