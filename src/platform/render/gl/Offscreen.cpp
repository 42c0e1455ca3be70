/*
 * Draws a client into a render target of its own context and, for a capture, reads the pixels
 * back. Each draw makes the context current first, so several of these can take turns on a thread.
 */
#include "platform/render/gl/Offscreen.h"

#include "platform/render/Screen.h"
#include "platform/render/gl/OffscreenContext.h"
#include "platform/render/gl/Png.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/Renderer.h"
#include "platform/scene/Client.h"

namespace zd {

// The order matters: the context is made before the OpenGL objects that need it and destroyed
// after them.
struct Offscreen::Device {
  OffscreenContext context;
  Renderer renderer;
  std::optional<RenderTarget> target;
};

Offscreen::Offscreen(Edges edges) : device_(std::make_unique<Device>()) {
  if (edges == Edges::Smooth) device_->renderer.maySmoothEdges = true;
}

// The members delete their OpenGL objects after this body, and another context may be current by
// now.
Offscreen::~Offscreen() { device_->context.MakeCurrent(); }

void Offscreen::Draw(Client& client) {
  device_->context.MakeCurrent();
  const glm::ivec2 size(client.Get<Screen>().size);
  if (!device_->target || device_->target->Size() != size) device_->target.emplace(size);
  device_->renderer.Draw(client, device_->target->Framebuffer());
  glFinish();
}

Texture Offscreen::Capture(Client& client) {
  Draw(client);
  const glm::ivec2 size = device_->target->Size();
  Texture picture{size.x, size.y, std::vector<Rgba8>(size.x * size.y)};
  glBindFramebuffer(GL_FRAMEBUFFER, device_->target->Framebuffer());
  for (int y = 0; y < size.y; ++y) {
    // OpenGL counts rows from the bottom, so at a height of 720 the top row of the picture is row
    // 719.
    glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, y));
  }
  return picture;
}

bool Offscreen::Save(Client& client, const std::filesystem::path& path) { return SavePng(Capture(client), path); }

}  // namespace zd
