#pragma once

#include <span>

#include "content/island/IslandLayout.h"

/// The shape of the island.
namespace zd {

/// The ground is level within this distance of a hamlet's middle.
inline constexpr float kHamletRadius = 128;

/// Smooth chance between -1 and 1, with features about `wavelength` apart.
float Noise(Vec2 point, float wavelength);

/// The height of a hamlet that stands there.
float HamletHeight(Vec2 center);

/// The height of the land before hamlets level it. Out at sea it goes on falling below the sea floor, which tells
/// how deep the water should look.
float NaturalHeight(Vec2 point);

HeightfieldRef ShapeGround(std::span<const IslandLayout::Hamlet> hamlets);

}  // namespace zd
