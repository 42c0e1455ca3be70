/*
 * Sets up framebuffers with 24-bit depth and RGBA8 colour, and blits one to another. Without
 * samples the colour goes to a texture; with them it goes to a renderbuffer, which a blit has to
 * resolve first.
 */
#include "platform/render/gl/RenderTarget.h"

namespace zd {
namespace {

void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size_(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  AttachStorage(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
  if (samples > 0) {
    AttachStorage(samples_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    // `picture_` gets no storage on this path, so `Picture()` then names a texture with nothing to
    // sample.
    return;
  }
  glBindTexture(GL_TEXTURE_2D, picture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  SetSmoothSampling();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
}

void Copy(const RenderTarget& from, GLuint to, bool depthToo) {
  const glm::ivec2 size = from.Size();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // Both rectangles are equal, as a multisampled source requires, and GL_NEAREST is the one filter
  // allowed with depth in the mask.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y,
                    GL_COLOR_BUFFER_BIT | (depthToo ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
}

}  // namespace zd
