#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// Turns its object about the view axis: a spinner.
class LoadingScript final : public Component {
 public:
  void Update() override {
    Counter += DeltaTime() * kDegreesPerSecond;
    Self().SetLocalRotation(Euler(0, 0, Counter));
  }

 private:
  static constexpr float kDegreesPerSecond = 100;

  float Counter = 0;
};

}  // namespace zd
