#include "platform/render/gl/ScenePainter.h"

#include "platform/render/gl/Shaders.h"
#include "platform/scene/Scene.h"

namespace zd {

ScenePainter::ScenePainter() : skyProgram_(shaders::kView, shaders::kSky) {}

void ScenePainter::Paint(const View& view, GLuint framebuffer) {
  const bool showsSky = !view.camera.background && !view.camera.orthographic;
  DrawQueue queue(view);
  queue.AddRenderers();
  QueueTerrains(view, queue);
  if (showsSky) skyProps_.Queue(view, queue);
  queue.Sort();

  Upload(GL_UNIFORM_BUFFER, viewBuffer_, std::span(&view.uniforms, 1));
  glBindBufferBase(GL_UNIFORM_BUFFER, kViewBlock, viewBuffer_);
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  if (view.HasShadows()) PaintShadows(view, queue);

  const glm::ivec2 size(view.camera.PictureSize());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glClearColor(view.uniforms.horizon.r, view.uniforms.horizon.g, view.uniforms.horizon.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  meshes_.Paint(view, queue, queue.opaque);

  glDepthMask(GL_FALSE);
  if (showsSky) {
    skyProgram_.Use();
    glBindVertexArray(noInputs_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glEnable(GL_BLEND);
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
    TerrainMeshes& meshes = terrains_.Get(terrain.look, [&] { return TerrainMeshes(terrain.look); });
    meshes.QueueGround(view, layer, queue);
    if (terrain.drawTreesAndFoliage) meshes.QueueFoliage(view, queue);
  });
}

void ScenePainter::PaintShadows(const View& view, const DrawQueue& queue) {
  if (!shadowMap_ || shadowMap_->Size() != view.budget.shadowMapSize) shadowMap_.emplace(view.budget.shadowMapSize);
  shadowMap_->Begin();
  meshes_.PaintCasters(queue);
  shadowMap_->End();
}

}  // namespace zd
