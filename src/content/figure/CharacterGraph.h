#pragma once

#include "platform/animation/Animator.h"

namespace zd {

/// The animation of avatars, bots and hunters.
const AnimationGraphRef& CharacterGraph();
/// That of the lobby's figure and of bystanders, who also make the gestures that "Animation_int" numbers.
const AnimationGraphRef& BystanderGraph();

}  // namespace zd
