/*
 * Turns a view into a sorted queue and draws it in a fixed order: shadows, solids, sky, blended
 * meshes, then sprites. Shadows come before `Clear` because they bind a framebuffer and viewport
 * of their own, which `Clear` replaces. Two caches save work between pictures, a chart's still
 * layer and the depths of still casters. Each goes with a fingerprint of what it was drawn from
 * and is drawn again when that differs.
 */
#include "platform/render/gl/ScenePainter.h"

#include "platform/render/gl/Shaders.h"
#include "platform/scene/Scene.h"

namespace zd {
namespace {

bool ShowsSky(const View& view) { return !view.camera.background && !view.camera.orthographic; }

std::vector<MeshRef> MeshesOf(std::span<const DrawQueue::Item> items) {
  std::vector<MeshRef> meshes;
  for (const DrawQueue::Item& item : items) meshes.push_back(*item.mesh);
  return meshes;
}

}  // namespace

ScenePainter::ScenePainter() : skyProgram_(shaders::kView, shaders::kSky) {}

void ScenePainter::Paint(const View& view, GLuint framebuffer) {
  const DrawQueue queue = Queue(view);
  Begin(view);
  if (view.HasShadows()) PaintShadows(view, queue);
  Clear(view, framebuffer);
  meshes_.Paint(view, queue, queue.opaque);
  meshes_.Flush();
  PaintOver(view, queue);
}

void ScenePainter::PaintChart(const View& view, ChartLayers& layers, bool moved, GLuint framebuffer) {
  const DrawQueue queue = Queue(view);
  Begin(view);
  if (moved) {
    // Keeping a copy would cost more than it saves, while the chart moves on.
    layers = {};
    Clear(view, framebuffer);
    meshes_.Paint(view, queue, queue.opaque);
    return PaintOver(view, queue);
  }
  std::vector<DrawQueue::Item> still, water;
  for (const DrawQueue::Item& item : queue.opaque) (item.style.water ? water : still).push_back(item);
  const std::uint64_t fingerprint = queue.Fingerprint(still);
  const glm::ivec2 size(view.camera.PictureSize());
  // A new target holds nothing yet, so the zero makes the comparison below fail and has it drawn
  // before it is copied.
  if (!layers.still || layers.still->Size() != size) layers.still.emplace(size), layers.fingerprint = 0;
  if (fingerprint != layers.fingerprint) {
    layers.fingerprint = fingerprint;
    layers.meshes = MeshesOf(still);
    Clear(view, layers.still->Framebuffer());
    meshes_.Paint(view, queue, still);
  }
  // The depths come along so that still solids go on hiding the water and blended things drawn
  // next.
  Copy(*layers.still, framebuffer, true);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // On a kept layer `Clear` has not run in this call, so the viewport has to be set here.
  glViewport(0, 0, size.x, size.y);
  meshes_.Paint(view, queue, water);
  PaintOver(view, queue);
}

DrawQueue ScenePainter::Queue(const View& view) {
  DrawQueue queue(view);
  queue.AddRenderers();
  QueueTerrains(view, queue);
  if (ShowsSky(view)) skyProps_.Queue(view, queue);
  queue.Sort();
  return queue;
}

void ScenePainter::Begin(const View& view) {
  Upload(GL_UNIFORM_BUFFER, viewBuffer_, std::span(&view.uniforms, 1));
  glBindBufferBase(GL_UNIFORM_BUFFER, kViewBlock, viewBuffer_);
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  // The sky lies at depth 1, the value the buffer is cleared to, so GL_LESS would reject it
  // everywhere.
  glDepthFunc(GL_LEQUAL);
}

void ScenePainter::Clear(const View& view, GLuint framebuffer) {
  const glm::ivec2 size(view.camera.PictureSize());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glClearColor(view.uniforms.horizon.r, view.uniforms.horizon.g, view.uniforms.horizon.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ScenePainter::PaintOver(const View& view, const DrawQueue& queue) {
  // Blended things are tested against the solids but do not hide one another. Writing must be on
  // again at the end, since the mask also governs `glClear` on the depths.
  glDepthMask(GL_FALSE);
  if (ShowsSky(view)) {
    skyProgram_.Use();
    glBindVertexArray(noInputs_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glEnable(GL_BLEND);
  // Colours arrive multiplied by their alpha, so alpha 0 adds to the picture and alpha 1 covers
  // it, with no change of state between.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  meshes_.Paint(view, queue, queue.blended);
  sprites_.Paint(view);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void ScenePainter::EndFrame() {
  meshes_.EndFrame();
  terrains_.EndFrame();
}

void ScenePainter::QueueTerrains(const View& view, DrawQueue& queue) {
  view.scene.ForEach<Terrain>([&](const Terrain& terrain) {
    const int layer = terrain.Self().Layer();
    if (!terrain.IsRunning() || !(view.camera.layerMask >> layer & 1)) return;
    // Terrains that share a look share one set of meshes, built when that look is first seen.
    TerrainMeshes& meshes = terrains_.Get(terrain.look, [&] { return TerrainMeshes(terrain.look); });
    meshes.QueueGround(view, layer, queue);
    if (terrain.drawTreesAndFoliage) meshes.QueueFoliage(view, queue);
  });
}

// Has three outcomes. With nothing moving, the picture in which a fingerprint first appears draws
// every caster straight into the map, the next fills `stillShadows_`, and later ones just copy it
// and add the moving casters.
void ScenePainter::PaintShadows(const View& view, const DrawQueue& queue) {
  const int size = view.budget.shadowMapSize;
  if (!shadowMap_ || shadowMap_->Size() != size) {
    shadowMap_.emplace(size);
    stillShadows_.emplace(size);
    stillShadowsFingerprint_ = 0;
  }
  std::vector<DrawQueue::Item> still, moving;
  std::unordered_set<std::uint64_t> casters;
  for (const DrawQueue::Item& item : queue.casters) {
    casters.insert(item.print);
    (lastCasters_.contains(item.print) ? still : moving).push_back(item);
  }
  lastCasters_ = std::move(casters);

  const std::uint64_t fingerprint = queue.ShadowFingerprint(still);
  // Keeping them is worth while only once they and the sun's view have stayed for a picture: not while the camera
  // moves on.
  const bool settled = std::exchange(lastStillFingerprint_, fingerprint) == fingerprint;
  if (fingerprint != stillShadowsFingerprint_ && !settled) {
    shadowMap_->Begin();
    meshes_.PaintCasters(queue, queue.casters);
    meshes_.Flush();
    return shadowMap_->End();
  }
  if (fingerprint != stillShadowsFingerprint_) {
    stillShadowsFingerprint_ = fingerprint;
    stillShadowsMeshes_ = MeshesOf(still);
    // This needs no `End` of its own: `BeginFrom` binds the other map's framebuffer, and that
    // map's `End` turns the depth offset off.
    stillShadows_->Begin();
    meshes_.PaintCasters(queue, still);
    meshes_.Flush();
  }
  shadowMap_->BeginFrom(*stillShadows_);
  meshes_.PaintCasters(queue, moving);
  meshes_.Flush();
  shadowMap_->End();
}

}  // namespace zd
