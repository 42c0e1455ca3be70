#pragma once

#include "platform/audio/Sound.h"

namespace zd {

/// The noises of the island's own things.
struct IslandSounds {
  static const IslandSounds& Get();

  SoundRef doorOpens, doorShuts, woodHit, metalHit;
};

}  // namespace zd
