#pragma once

#include <memory>

#include "platform/math/Color.h"

namespace zd {

/// How a surface is drawn. The default shows the mesh's own colours, lit and solid.
struct Material {
  enum class Shading { Lit, Unlit, Water };
  enum class Blend { Opaque, Transparent, Additive };

  Color color = kWhite;     ///< Multiplies the mesh's colours.
  Color emission = kBlack;  ///< Added whatever the light.
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  bool twoSided = false;
  bool fogged = true;
  bool showsThroughWalls = false;  ///< For blended materials only.
  /// Hides what is behind as if it were nearer by this share of its distance. Keeps a decal clear of its ground.
  float lift = 0;
};

using MaterialRef = std::shared_ptr<const Material>;

inline MaterialRef MakeMaterial(const Material& material = {}) { return std::make_shared<const Material>(material); }

}  // namespace zd
