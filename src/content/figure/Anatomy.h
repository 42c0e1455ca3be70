#pragma once

#include "platform/math/Math.h"

/// The measures of the figure, which its meshes, its joints and its motions share. Limbs hang along -y.
namespace zd::anatomy {

inline constexpr float kHipHeight = 1.9f;
inline constexpr float kHipSpread = 0.35f;
inline constexpr float kThigh = 0.92f, kShin = kHipHeight - kThigh;
inline constexpr float kWaistRise = 0.15f;
inline constexpr Vec3 kTorso{1.36f, 1.45f, 0.8f};
inline constexpr Vec3 kHead{1.26f, 1.2f, 1.16f};
inline constexpr Vec3 kRightShoulder{0.91f, 1.2f, 0};  ///< From the waist.
inline constexpr float kUpperArm = 0.78f;
inline constexpr float kForearm = 0.82f;      ///< To the middle of the fist.
inline constexpr Vec3 kGripAtRest{90, 0, 0};  ///< A barrel continues the forearm.

/// The joints that carry a mesh, in the order of an outfit's limbs.
inline constexpr const char* kLimbJoints[] = {"Hips",         "Chest",      "Head",     "LeftArm",
                                              "LeftForearm",  "LeftThigh",  "LeftShin", "RightArm",
                                              "RightForearm", "RightThigh", "RightShin"};

}  // namespace zd::anatomy
