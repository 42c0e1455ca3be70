#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Catalog.h"
#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class MoveAirPlaneScr;

/// The aeroplane ride, the jump, the glide and the landing.
class Drop : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  /// From then on, hits hurt and loot can be taken.
  bool HasBoarded() const { return IsStartGame && GONowToPlane; }

  void SetUp();
  void Step();
  /// Leaves the aeroplane.
  void Jump();
  /// For the minimap's own button. The map is hidden in the aeroplane and shown throughout the fall, so the button
  /// puts it away only on the ground.
  void HideMineMap();

  bool IsStartGame = false;   ///< The start count has run out.
  bool GONowToPlane = false;  ///< The master has called everyone aboard. Neither flag is cleared again.
  bool IminPlane = false;
  bool IjumpedAndImInAir = false;  ///< From the jump until landing.
  bool ImInGlider = false;
  bool StopSendYourClother = false;  ///< Landed: the outfit is no longer sent again, and the zone can hurt.

  // Set by the template.
  Handle<Object> JumpButton;
  Template ManWithParashot;  ///< Someone else who jumps, for show.
  SoundRef JumpSound, OpenGlider;

 private:
  void Board();
  void Park();
  void ClearWaitingArea();
  void Ride();
  void ManForParashotScript();
  void ActiveRealMap();
  void Fall();
  void Glide();
  void Land();
  void BeginFight();
  /// The buttons that are of no use between the aeroplane and the ground.
  void ShowGroundButtons();
  void SetCamera(float distance, float farClip, float cullMultiplier);

  Handle<MoveAirPlaneScr> AirPlane;
  Handle<Object> underhousebuld;  ///< Scenery that is needed only while gliding.
  bool onceforPlane = true;       ///< Boarding is still to come.
  float forinaircount = 4;        ///< Seconds of fall before a landing counts.
};

}  // namespace zd
