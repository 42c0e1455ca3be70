#pragma once

#include "platform/animation/Motion.h"

/// Helpers for writing the figure's clips. About x, a hanging limb swings back; about z, a right limb swings out.
namespace zd::posing {

using Keys = std::vector<Vec3>;

/// The trunk of a prone figure, in degrees: flat at the hips, propped up from the waist.
inline constexpr float kProneHips = 90, kProneWaist = -25;

/// Turns a right limb ("Arm", "Shin") by the keys, and the left one as its mirror image.
void Together(Clip& clip, const std::string& limb, const Keys& keys);
/// Likewise, with the left one half a loop behind.
void InTurn(Clip& clip, const std::string& limb, const Keys& keys);
/// The clip, with every joint that it leaves out held at rest: nothing of the layers below shows through it.
Clip WholeBody(const Clip& clip);

/// Where the fists are, from between the shoulders and along the figure's own axes, and how the weapon is turned.
struct Hands {
  Vec3 left, right;
  Vec3 aim{0};
  float twist = 0;  ///< Of the chest, to the right.
};

/// Bends the arms of a standing figure so that the fists pass through the keys.
Clip Reach(Clip clip, const std::vector<Hands>& keys, const std::vector<float>& times = {});
/// The same for any stance.
Motion ReachInAnyStance(const Clip& clip, const std::vector<Hands>& keys, const std::vector<float>& times = {});

}  // namespace zd::posing
