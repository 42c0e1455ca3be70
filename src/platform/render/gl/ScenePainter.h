#pragma once

#include <unordered_set>

#include "platform/render/gl/MeshPainter.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/ShadowMap.h"
#include "platform/render/gl/SkyProps.h"
#include "platform/render/gl/SpritePainter.h"
#include "platform/render/gl/TerrainMeshes.h"

namespace zd {

/// The part of a chart's picture that stands still, and what it was drawn from.
struct ChartLayers {
  std::optional<RenderTarget> still;  ///< Colours and depths.
  std::uint64_t fingerprint = 0;
  /// Held so that no other mesh can take the place of one of them in memory, and in the fingerprint.
  std::vector<MeshRef> meshes;
};

/// Draws what one camera sees: shadows, solids, sky, then everything blended.
class ScenePainter {
 public:
  ScenePainter();

  void Paint(const View& view, GLuint framebuffer);
  /// The same for a chart, which draws its solids again only when they or `moved` say that they have changed.
  /// Water, blended meshes, lines and particles are drawn over a copy of them each time.
  void PaintChart(const View& view, ChartLayers& layers, bool moved, GLuint framebuffer);
  void EndFrame();

 private:
  DrawQueue Queue(const View& view);
  void Begin(const View& view);
  void Clear(const View& view, GLuint framebuffer);
  /// Over the solids: the sky, then everything blended.
  void PaintOver(const View& view, const DrawQueue& queue);
  void QueueTerrains(const View& view, DrawQueue& queue);
  void PaintShadows(const View& view, const DrawQueue& queue);

  MeshPainter meshes_;
  SpritePainter sprites_;
  SkyProps skyProps_;
  Program skyProgram_;
  GlVertexArray noInputs_;
  GlBuffer viewBuffer_;
  std::optional<ShadowMap> shadowMap_;
  /// The depths of the casters that stood still, which is most of them, kept while they and the sun's view stay.
  std::optional<ShadowMap> stillShadows_;
  std::uint64_t stillShadowsFingerprint_ = 0;
  std::uint64_t lastStillFingerprint_ = 0;   ///< Of the casters that had stood still in the last picture.
  std::vector<MeshRef> stillShadowsMeshes_;  ///< Held for the same reason as a chart's.
  /// The casters of the last picture, to tell which have not moved since.
  std::unordered_set<std::uint64_t> lastCasters_;
  RecentCache<std::shared_ptr<const TerrainLook>, TerrainMeshes> terrains_;
};

}  // namespace zd
