#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class Object;

/// The values of the animation parameter "State".
namespace AnimationState {
inline constexpr int kAxe = -1;
inline constexpr int kUnarmed = 0;
inline constexpr int kArmed = 1;
inline constexpr int kCrouching = 2;
inline constexpr int kProne = 3;
}  // namespace AnimationState

/// How the owner's avatar stands, what kind of thing it holds, and sprint, scope and zip line.
class Stance : public AvatarPart {
 public:
  enum class Posture { Standing, Crouching, Prone };
  enum class HandMode { Axe, NoAxe, Grendle, NoGrendle, RPG, NoRPG };

  /// Where the follow camera's anchor sits over a standing avatar. The camera eases its depth back to this one's.
  static constexpr Vec3 kStandingView{1.2f, 3.95f, -0.7f};

  using AvatarPart::AvatarPart;

  bool IsStanding() const { return posture == Posture::Standing; }
  bool IsCroshing() const { return posture == Posture::Crouching; }
  bool IsProno() const { return posture == Posture::Prone; }
  /// Takes a posture, with its camera anchor and its animation state.
  void Assume(Posture next);
  /// Lowers the view behind a knocked-down avatar. The posture is left as it was; a revive stands up again.
  void ViewKnockedDown();
  /// The crouch and prone buttons; each stands up again when pressed twice.
  void ChrosingButton();
  void PronoButton();

  /// Takes up or puts away the axe, a grenade or the launcher.
  void ModesPlayer(HandMode mode);
  /// Puts away whichever of those three is in hand.
  void PutToolsAway();
  /// Switches to the buttons and the pose of a drawn gun, or of empty hands.
  void SetGunMode(bool on);

  /// The sprint button.
  void SpeeeeedMoving();
  void StopSprint();

  /// The scope button. Only it changes the view through the scope: putting the gun away leaves the view as it is.
  void Scope();
  /// Leaves the view through the scope, if it is on.
  void CloseScope();

  /// Hangs the avatar on a line from `start` to `end`.
  void StartZipLine(Vec3 start, Vec3 end);
  void DisableZipLine();

  void CanMoveandactivejoystick();
  /// Rescues an avatar that has fallen out of the world, and whitens a crosshair that auto-fire left red.
  void CheckIfIFailDown();

  void StepSprint();
  void StepZipLine();

  Posture posture = Posture::Standing;
  bool IsModeWeapon = false;  ///< A gun or the launcher is in hand.
  bool IsModeAxe = false;
  bool IsGrendle = false;
  bool IsRPG = false;
  bool IsSpeeeeedMoving = false;  ///< Sprinting.
  bool IsZipLineMode = false;
  bool DisplayScope = false;
  bool CanMoveScreen = true;  ///< The camera's height follows the pitch.

  Handle<Object> bulletSpawnForLinePower;  ///< At the muzzle, and higher while the scope is up.

 private:
  void SetAxeMode(bool on);
  void SetLauncherMode(bool on);
  void ShowUnarmedIfStanding();
  /// Puts a weapon in hand in place of the drawn gun, which goes on the back.
  void Wield(int weaponNumber);
  void EmptyHands(int weaponNumber);
  void PutAxeAway();
  void SetScopeView(bool on);
  /// The one place that moves the follow camera's anchor across and up.
  void PlaceView(Vec3 anchor);

  Vec3 EndZipLine{0};
};

}  // namespace zd
