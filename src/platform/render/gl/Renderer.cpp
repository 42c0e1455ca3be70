#include "platform/render/gl/Renderer.h"

#include <malloc.h>

#include "platform/render/Screen.h"
#include "platform/render/gl/EffectPainter.h"
#include "platform/render/gl/OverlayPainter.h"
#include "platform/render/gl/RecentCache.h"
#include "platform/render/gl/ScenePainter.h"
#include "platform/scene/Client.h"
#include "platform/ui/Ui.h"

namespace zd {
namespace {

constexpr int kSamples = 4;
/// A chart is drawn again after this many frames even if its camera stayed, for whatever moves on it.
constexpr int kChartFrames = 4;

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

  /// Draws what a camera with a target sees. A chart, seen from above, changes little from frame to frame but costs
  /// as much as a view of the ground: it keeps its picture until a corner has moved by half a pixel, and in between
  /// draws again only what moves on it, over the part that stood still.
  void PaintTarget(const Camera& camera) {
    const GLuint target = overlay.TargetFor(camera.target).Framebuffer();
    if (!camera.orthographic) return scene.Paint(View(camera), target);
    const std::array<Vec3, 3> corners{camera.ViewportRay({0, 0}).origin, camera.ViewportRay({1, 0}).origin,
                                      camera.ViewportRay({0, 1}).origin};
    const float halfPixel = camera.orthographicSize / camera.PictureSize().y;
    Chart& chart = charts_.Get(camera.target, [] { return Chart{}; });
    bool moved = !chart.corners;
    for (std::size_t i = 0; i < corners.size() && !moved; ++i) {
      moved = glm::distance((*chart.corners)[i], corners[i]) > halfPixel;
    }
    if (!moved && ++chart.age < kChartFrames) return;
    chart.corners = corners;
    chart.age = 0;
    scene.PaintChart(View(camera), chart.layers, moved, target);
  }

  void EndFrame() {
    scene.EndFrame();
    overlay.EndFrame();
    charts_.EndFrame();
  }

  ScenePainter scene;
  EffectPainter effects;
  OverlayPainter overlay;

 private:
  struct Chart {
    std::optional<std::array<Vec3, 3>> corners;  ///< Where three corners of the last picture were.
    int age = 0;                                 ///< Frames since it was drawn.
    ChartLayers layers;
  };

  std::optional<RenderTarget> sampled_, resolved_;
  RecentCache<TextureRef, Chart> charts_;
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
      painters_->PaintTarget(camera);
    }
  });
  painters_->PaintScreen(onScreen, framebuffer, maySmoothEdges);

  const glm::ivec2 size(client.Get<Screen>().size);
  glViewport(0, 0, size.x, size.y);
  if (onScreen) painters_->effects.Paint(*onScreen);
  painters_->overlay.Paint(overlay, size);
  painters_->EndFrame();
}

}  // namespace zd
