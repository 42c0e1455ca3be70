#pragma once

#include <array>

#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class Linegrandletarget;
class Object;

/// Rockets and grenades, up to the moment that they leave the player.
class Throwing : public AvatarPart {
 public:
  static constexpr float kThrowLift = 10;  ///< Degrees above the line of sight.

  using AvatarPart::AvatarPart;

  void Listen();
  void StepRocket();
  void StepGrenade();

  bool IShootRPGNow = false;  ///< A rocket has just left; a blast then hurts the shooter less.

  std::array<Handle<Object>, 3> GrandLoca;  ///< Where a throw starts, by posture.
  Handle<Linegrandletarget> LineForGrendle;

 private:
  static constexpr float kFuseSeconds = 5;

  void Cook();
  void LetGoOfGrenade();
  void Throw(float fuseSeconds);
  void EndCooking();

  double NextTimeForFire = 0;
  float CounterGrendle = kFuseSeconds;
  bool IsFiring6 = false;  ///< Cooking.
};

}  // namespace zd
