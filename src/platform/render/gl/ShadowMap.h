#pragma once

#include "platform/render/gl/GlObject.h"

namespace zd {

/// The depths that the sun sees.
class ShadowMap {
 public:
  explicit ShadowMap(int size);

  int Size() const { return size_; }
  /// What is drawn between these two goes into the map. Afterwards it is the bound texture.
  void Begin() const;
  void End() const;
  /// Begins with the depths of another map of the same size in place of a clear one.
  void BeginFrom(const ShadowMap& kept) const;

 private:
  int size_;
  GlFramebuffer framebuffer_;
  GlTexture depths_;
};

}  // namespace zd
