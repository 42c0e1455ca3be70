#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// A character's muzzle flash, and the places that its shots come from as others see them.
class FireAndOtherEffect final : public Component {
 public:
  void FireAndEffect() { FireFX->SetActive(true); }
  void StopFireAndEffect() { FireFX->SetActive(false); }
  void OneFire() {
    FireAndEffect();
    timers.After(kFlashSeconds, "DisableFire", [this] { StopFireAndEffect(); });
  }

  Handle<Object> FireFX;       ///< The flash; tracers start here.
  Handle<Object> RpgLocaiton;  ///< Where a rocket appears, and the way it flies.

 private:
  static constexpr float kFlashSeconds = 0.1f;
};

}  // namespace zd
