#pragma once

#include "platform/geometry/DrawList.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/RecentCache.h"
#include "platform/render/gl/RenderTarget.h"

namespace zd {

/// Blends a `DrawList` over the picture, and keeps the textures that it shows.
class OverlayPainter {
 public:
  OverlayPainter();

  /// Where a camera draws, for a texture without pixels.
  const RenderTarget& TargetFor(const TextureRef& texture);
  void Paint(const DrawList& list, glm::ivec2 screenSize);
  void EndFrame();

 private:
  struct Uploaded {
    GlTexture texture;
    std::optional<std::uint32_t> revision;
  };

  void UseTexture(const TextureRef& texture);

  Program plain_, textured_;
  GlVertexArray layout_;
  GlBuffer vertices_, indices_;
  RecentCache<TextureRef, Uploaded> textures_;
  RecentCache<TextureRef, RenderTarget> targets_;
};

}  // namespace zd
