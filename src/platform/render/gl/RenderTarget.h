#pragma once

#include <glm/glm.hpp>

#include "platform/render/gl/GlObject.h"

namespace zd {

/// Somewhere to draw other than the screen: colour and depth of a fixed size.
class RenderTarget {
 public:
  /// With `samples` above zero the edges are smoothed, and the picture can only be copied out, not sampled.
  explicit RenderTarget(glm::ivec2 size, int samples = 0);

  glm::ivec2 Size() const { return size_; }
  GLuint Framebuffer() const { return framebuffer_; }
  GLuint Picture() const { return picture_; }

 private:
  glm::ivec2 size_;
  GlFramebuffer framebuffer_;
  GlTexture picture_;
  GlRenderbuffer samples_;
  GlRenderbuffer depth_;
};

/// Copies the whole picture, and with `depthToo` its depths, into a framebuffer of the same size.
void Copy(const RenderTarget& from, GLuint to, bool depthToo = false);

}  // namespace zd
