/*
 * Uploads a whole draw list at once, then draws it batch by batch, each with its own clip and
 * texture. A texture with pixels is uploaded here, while one without them stands for a render
 * target that `TargetFor` makes on first request, whether a camera or a batch asks first.
 */
#include "platform/render/gl/OverlayPainter.h"

#include "platform/render/gl/Shaders.h"

namespace zd {

OverlayPainter::OverlayPainter()
    : plain_("#define TEXTURED 0", shaders::kOverlay), textured_("#define TEXTURED 1", shaders::kOverlay) {
  using Corner = DrawList::Vertex;
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  SetAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
}

const RenderTarget& OverlayPainter::TargetFor(const TextureRef& texture) {
  return targets_.Get(texture, [&] {
    // Making a target binds it, and this may happen in the middle of a picture.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    RenderTarget target({texture->width, texture->height});
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    return target;
  });
}

void OverlayPainter::Paint(const DrawList& list, glm::ivec2 screenSize) {
  if (list.batches.empty()) return;
  for (const Program* program : {&plain_, &textured_}) {
    // A uniform is set on the program in use, so each has to be used before its size is set.
    program->Use();
    glUniform2f(program->Uniform("screenSize"), screenSize.x, screenSize.y);
  }
  // The index buffer binding belongs to the vertex array, so this comes before the uploads.
  glBindVertexArray(layout_);
  Upload(GL_ARRAY_BUFFER, vertices_, list.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, list.indices);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Alpha adds up by coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. With the colour factors
  // it would be 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  for (const DrawList::Batch& batch : list.batches) {
    const Rect clip = batch.clip.Intersection({Vec2(0), Vec2(screenSize)});
    if (clip.IsEmpty()) continue;
    const glm::ivec2 low(glm::round(clip.min)), high(glm::round(clip.max));
    // The scissor counts from the bottom. On a screen 720 high, a clip from y 10 to 110 starts at
    // 610 and is 100 high.
    glScissor(low.x, screenSize.y - high.y, high.x - low.x, high.y - low.y);
    UseTexture(batch.texture);
    DrawTriangles(batch.firstIndex, batch.indexCount);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

void OverlayPainter::EndFrame() {
  textures_.EndFrame();
  targets_.EndFrame();
}

void OverlayPainter::UseTexture(const TextureRef& texture) {
  if (!texture) return plain_.Use();
  textured_.Use();
  // Pictures that OpenGL has drawn start with the bottom row, uploaded pixels with the top one.
  glUniform1i(textured_.Uniform("bottomRowFirst"), texture->pixels.empty());
  if (texture->pixels.empty()) return glBindTexture(GL_TEXTURE_2D, TargetFor(texture).Picture());

  Uploaded& uploaded = textures_.Get(texture, [] { return Uploaded(); });
  glBindTexture(GL_TEXTURE_2D, uploaded.texture);
  // A new entry has no revision and equals none, so the first use always uploads.
  if (uploaded.revision == texture->revision) return;
  uploaded.revision = texture->revision;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture->pixels.data());
  SetSmoothSampling();
}

}  // namespace zd
