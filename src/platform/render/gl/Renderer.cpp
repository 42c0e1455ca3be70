#include "platform/render/gl/Renderer.h"

#include <malloc.h>

#include "platform/render/Screen.h"
#include "platform/render/gl/EffectPainter.h"
#include "platform/render/gl/OverlayPainter.h"
#include "platform/render/gl/ScenePainter.h"
#include "platform/scene/Client.h"
#include "platform/ui/Ui.h"

namespace zd {
namespace {

constexpr int kSamples = 4;

bool DrawsInSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

/// A software driver takes and frees megabytes in every frame. Handing them back to the system each time would
/// more than double the frame's cost.
void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

bool Shows(const DrawList& list, const TextureRef& texture) {
  return std::ranges::find(list.batches, texture, &DrawList::Batch::texture) != list.batches.end();
}

}  // namespace

class Renderer::Painters {
 public:
  void PaintScreen(const Camera* camera, GLuint framebuffer, bool maySmooth) {
    if (!camera) {
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      glClearColor(0, 0, 0, 1);
      return glClear(GL_COLOR_BUFFER_BIT);
    }
    const View view(*camera);
    if (!maySmooth || !view.budget.smoothEdges) return scene.Paint(view, framebuffer);

    // A multisampled picture can be copied only to one of the same format, which the window's may not be.
    const glm::ivec2 size(camera->PictureSize());
    if (!sampled_ || sampled_->Size() != size) {
      sampled_.emplace(size, kSamples);
      resolved_.emplace(size);
    }
    scene.Paint(view, sampled_->Framebuffer());
    Copy(*sampled_, resolved_->Framebuffer());
    Copy(*resolved_, framebuffer);
  }

  ScenePainter scene;
  EffectPainter effects;
  OverlayPainter overlay;

 private:
  static void Copy(const RenderTarget& from, GLuint to) {
    const glm::ivec2 size = from.Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

  std::optional<RenderTarget> sampled_, resolved_;
};

Renderer::Renderer() : maySmoothEdges(!DrawsInSoftware()), painters_(std::make_unique<Painters>()) {
  if (DrawsInSoftware()) KeepFreedMemory();
}

Renderer::~Renderer() = default;

void Renderer::Draw(Client& client, unsigned framebuffer) {
  client.Present();
  const DrawList& overlay = client.Get<Ui>().Draw();
  const Camera* onScreen = nullptr;
  client.scene.ForEach<Camera>([&](const Camera& camera) {
    if (!camera.IsRunning()) return;
    if (!camera.target) {
      if (!onScreen || camera.priority >= onScreen->priority) onScreen = &camera;
    } else if (Shows(overlay, camera.target)) {
      painters_->scene.Paint(View(camera), painters_->overlay.TargetFor(camera.target).Framebuffer());
    }
  });
  painters_->PaintScreen(onScreen, framebuffer, maySmoothEdges);

  const glm::ivec2 size(client.Get<Screen>().size);
  glViewport(0, 0, size.x, size.y);
  if (onScreen) painters_->effects.Paint(*onScreen);
  painters_->overlay.Paint(overlay, size);
  painters_->scene.EndFrame();
  painters_->overlay.EndFrame();
}

}  // namespace zd
