#pragma once

#include <string_view>

/// The text of every shader. Positions in them are relative to the eye, which keeps them precise far from the origin.
namespace zd::shaders {

/// The uniform block that ViewUniforms fills, and the sky and fog functions on it.
extern const std::string_view kView;

/// Instanced meshes. Options: SHADOW, WATER, BLENDED (0 or 1) and LIGHTS (how many point and spot lights).
extern const std::string_view kSurface;

/// Instanced meshes as the sun sees them.
extern const std::string_view kShadowCaster;

/// The gradient behind everything.
extern const std::string_view kSky;

/// Particles and lines.
extern const std::string_view kSprite;

/// The interface's triangles, in pixels from the top left corner.
extern const std::string_view kOverlay;

}  // namespace zd::shaders
