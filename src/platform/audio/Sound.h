#pragma once

#include <memory>
#include <vector>

namespace zd {

/// A mono recording, made once and shared by every client.
struct Sound {
  float Seconds() const { return static_cast<float>(samples.size()) / sampleRate; }

  std::vector<float> samples;  ///< From -1 to 1.
  int sampleRate = 22050;
};

using SoundRef = std::shared_ptr<const Sound>;

}  // namespace zd
