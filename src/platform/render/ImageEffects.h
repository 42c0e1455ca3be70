#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

/// Components that alter the finished picture of the camera on their object, under the interface.
namespace zd {

/// Maps each channel through a straight curve, from `black` for none of it to `white` for all of it.
class ColorCorrection final : public Component {
 public:
  Color black = kBlack;
  Color white = kWhite;
};

/// Flickering grain and scratches, as on old film.
class NoiseAndScratches final : public Component {
 public:
  float intensity = 0.15f;
};

}  // namespace zd
