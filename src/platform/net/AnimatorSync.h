#pragma once

#include <vector>

#include "platform/net/NetworkView.h"

namespace zd {

class Animator;

/// Copies every parameter of the owner's Animator, on this object or below it, to the other copies. Floats glide to
/// their new value. Triggers travel as counts, so that a lost snapshot loses none.
class AnimatorSync final : public Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  struct Glide {
    int parameter;
    float target;
  };

  void Write(StateStream& stream);
  void Read(StateStream& stream);
  void ReadTrigger(StateStream& stream, int parameter);

  Handle<Animator> animator_;
  std::vector<std::uint8_t> firings_;  // By parameter: a trigger's count as last read.
  std::vector<Glide> glides_;
  float glideSecondsLeft_ = 0;
};

}  // namespace zd
