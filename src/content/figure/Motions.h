#pragma once

#include "platform/animation/Motion.h"

/// Everything that a figure can be seen doing.
namespace zd::motions {

/// Values of "Speed_f" and "leftright": below the first a figure stands, and from the second it runs.
inline constexpr float kStirring = 0.1f, kRunning = 0.55f;

// Getting about: the legs, and arms that have nothing else to do.
Motion Standing();
Motion Crouching();
Motion Prone();
Clip Sprint();
Clip Jump();
Motion Chicken();

// The arms.
Motion HoldGun();
Clip CarryGun();
Clip HoldAxe();
Motion HoldLauncher();
Motion Punch();
Clip Chop();
Motion Reload();
Motion ReachBehind();
Motion Drink();
Motion WindUp();
Motion Throw();
Motion PickUp();

// Added to whatever else goes on.
Motion Pitch(float waistShare, float headShare);
Clip Recoil(float period, float strength);
Clip Flinch();

// The whole body.
Clip FreeFall(float pitch, float armSpread);
Clip Hang();
Clip Land();
Clip Collapse();
Clip Lie();
/// From 1 to 6.
Clip Dance(int number);
/// From 2 to 9.
Clip Gesture(int number);

}  // namespace zd::motions
