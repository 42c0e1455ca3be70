#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"

namespace zd {

/// The sign on the screen that wood was gained.
class EffectPickScript final : public Component {
 public:
  void GoEffect() { Self().Get<Animator>().SetTrigger("goo"); }
};

}  // namespace zd
