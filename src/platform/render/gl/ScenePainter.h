#pragma once

#include "platform/render/gl/MeshPainter.h"
#include "platform/render/gl/ShadowMap.h"
#include "platform/render/gl/SkyProps.h"
#include "platform/render/gl/SpritePainter.h"
#include "platform/render/gl/TerrainMeshes.h"

namespace zd {

/// Draws what one camera sees: shadows, solids, sky, then everything blended.
class ScenePainter {
 public:
  ScenePainter();

  void Paint(const View& view, GLuint framebuffer);
  void EndFrame();

 private:
  void QueueTerrains(const View& view, DrawQueue& queue);
  void PaintShadows(const View& view, const DrawQueue& queue);

  MeshPainter meshes_;
  SpritePainter sprites_;
  SkyProps skyProps_;
  Program skyProgram_;
  GlVertexArray noInputs_;
  GlBuffer viewBuffer_;
  std::optional<ShadowMap> shadowMap_;
  RecentCache<std::shared_ptr<const TerrainLook>, TerrainMeshes> terrains_;
};

}  // namespace zd
