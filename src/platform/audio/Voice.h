#pragma once

#include <cstdint>

#include "platform/audio/Sound.h"
#include "platform/math/Math.h"

namespace zd {

/// One playing sound as the listener hears it at this moment.
struct Voice {
  uint64_t id = 0;  ///< The same for as long as this playing lasts.
  SoundRef sound;
  float offsetSeconds = 0;
  bool loop = false;
  float pitch = 1;
  float gain = 1;     ///< Distance included.
  Vec3 direction{0};  ///< From the listener, along its own axes; zero for a sound from nowhere.
};

}  // namespace zd
