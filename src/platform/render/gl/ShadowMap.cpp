/*
 * Keeps a square depth texture and switches between drawing into it and sampling it. Drawing
 * starts with `Begin` or `BeginFrom`, and `End` on the map to be sampled must follow before
 * surfaces are drawn.
 */
#include "platform/render/gl/ShadowMap.h"

namespace zd {

ShadowMap::ShadowMap(int size) : size_(size) {
  glBindTexture(GL_TEXTURE_2D, depths_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  SetSmoothSampling();
  // `sampler2DShadow` needs this mode: a lookup then returns how much light passes, not a depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_, 0);
}

namespace {

void OffsetDepths() {
  constexpr float kSlopeBias = 1.5f;
  constexpr float kFixedBias = 4;
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes casters away from the sun, more so on steep faces, or lit surfaces would speckle
  // themselves with shadow.
  glPolygonOffset(kSlopeBias, kFixedBias);
}

}  // namespace

void ShadowMap::Begin() const {
  // A texture must not be bound for sampling while it is drawn into.
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
  OffsetDepths();
}

void ShadowMap::BeginFrom(const ShadowMap& kept) const {
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  OffsetDepths();
}

void ShadowMap::End() const {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindTexture(GL_TEXTURE_2D, depths_);
}

}  // namespace zd
