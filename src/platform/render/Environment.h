#pragma once

#include "platform/math/Color.h"
#include "platform/scene/System.h"

namespace zd {

/// A sky and the light that it sheds. The default is a clear day.
struct Sky {
  Color zenith = Rgb(0x3f8fe8);
  Color horizon = Rgb(0xc4e6fa);  ///< Also the colour of the fog.
  Color sunDisc = Rgb(0xfffbe0);  ///< Drawn where the sun shines from; `kClear` for none.
  Color clouds = kWhite;          ///< `kClear` for none.
  float stars = 0;                ///< Their brightness, 0 to 1.
  Color ambientAbove = {0.66f, 0.71f, 0.82f};
  Color ambientBelow = {0.76f, 0.76f, 0.80f};
};

/// A client's sky, ambient light and fog. Every scene starts with the defaults.
class Environment final : public System {
 public:
  void Run(Phase phase) override {
    if (phase == Phase::SceneUnloaded) *this = {};
  }

  Sky sky;
  float ambientIntensity = 1;
  /// The ambient light comes equally from every side, the mean of the sky's two.
  bool flatAmbient = false;
  /// Fog begins at this share of the camera's far plane and is complete at the plane, so that nothing pops in.
  float fogStart = 0.45f;
};

}  // namespace zd
