#pragma once

#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/gl/GlObject.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/View.h"

namespace zd {

/// Draws a scene's lines and particles in one call.
class SpritePainter {
 public:
  SpritePainter();

  void Paint(const View& view);

 private:
  struct Corner {
    Vec3 offset;
    Vec4 color;  ///< Premultiplied; an alpha of 0 adds light.
    Vec3 shape;  ///< The place within a disc of radius 1, and how sharply its rim fades.
  };

  void AddLine(const View& view, const LineRenderer& line);
  void AddParticles(const View& view, const ParticleSystem& system);
  void AddQuad(const std::array<Corner, 4>& corners);

  Program program_;
  GlVertexArray layout_;
  GlBuffer buffer_;
  std::vector<Corner> corners_;
  std::vector<ParticleSystem::Particle> particles_;
};

}  // namespace zd
