#pragma once

#include <array>

#include "player/presentation/LocalPose.h"

namespace zd {

/// The wing suit, as the free-fall states of the animation see it.
class WindFlyingLinker final : public Component {
 public:
  /// For `Hand11`, `Hand22`, `Leg11` and `Leg22`.
  using LimbPoses = std::array<LocalPose, 4>;

  static constexpr LimbPoses kSpread{{
      {{-0.528f, 0.059f, -0.71f}, {-75.471f, 287.972f, -123.277f}},
      {{-0.56f, -0.01787335f, 0.5226563f}, {-76.785f, 291.094f, -125.795f}},
      {{-0.5649412f, -0.6684925f, -0.1498679f}, {-49.523f, 263.93f, -102.135f}},
      {{-0.5160263f, -0.6099808f, 0.2339239f}, {-52.706f, 261.4f, -93.719f}},
  }};
  static constexpr LimbPoses kDiving{{
      {{0.293f, -0.41f, -0.413f}, {-31.079f, 290.413f, -115.182f}},
      {{0.138f, -0.419f, 0.252f}, {-32.345f, 260.927f, -99.106f}},
      {{-0.2100121f, -0.2720077f, -0.1620142f}, {-34.617f, 280.499f, -107.361f}},
      {{-0.3899801f, -0.3479719f, 0.2320142f}, {-34.54f, 265.554f, -95.34801f}},
  }};

  void Show(const LimbPoses& poses) const {
    if (!WindFlyingIbjects) return;
    WindFlyingIbjects->SetActive(true);
    const std::array limbs{Hand11.Get(), Hand22.Get(), Leg11.Get(), Leg22.Get()};
    for (std::size_t i = 0; i < limbs.size(); ++i) {
      if (limbs[i]) poses[i].ApplyTo(*limbs[i]);
    }
  }

  Handle<Object> WindFlyingIbjects;
  Handle<Object> Hand11, Hand22, Leg11, Leg22;  ///< The slipstreams that trail from the suit's corners.
};

}  // namespace zd
