/*
 * Draws one triangle over the bound picture and lets the blend unit do the colour correction, so
 * the picture is never read as a texture. With neither effect running, nothing is drawn.
 */
#include "platform/render/gl/EffectPainter.h"

#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

// The corners (-1, -1), (3, -1) and (-1, 3) cover the whole picture. A scratch depends on x alone,
// so it fills a column, about one in 500.
constexpr char kShader[] = R"(
#ifdef VERTEX
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); }
#else
uniform vec3 lift;
uniform vec2 grain;  // Strength, and a number that differs from frame to frame.
out vec4 added;
float Noise(vec2 at) { return fract(sin(dot(at + grain.y, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
  float scratch = step(0.998, Noise(vec2(gl_FragCoord.x, 0.0)));
  added = vec4(lift + grain.x * (Noise(gl_FragCoord.xy) + scratch), 0.0);
}
#endif
)";

template <class Effect>
const Effect* Running(const Camera& camera) {
  const Effect* effect = camera.Self().Find<Effect>();
  return effect && effect->IsRunning() ? effect : nullptr;
}

}  // namespace

EffectPainter::EffectPainter() : program_("", kShader) {}

void EffectPainter::Paint(const Camera& camera) {
  const auto* curves = Running<ColorCorrection>(camera);
  const auto* noise = Running<NoiseAndScratches>(camera);
  if (!curves && !noise) return;
  const Color lift = curves ? curves->black : kBlack, gain = curves ? curves->white - lift : kWhite;
  program_.Use();
  glUniform3f(program_.Uniform("lift"), lift.r, lift.g, lift.b);
  glUniform2f(program_.Uniform("grain"), noise ? noise->intensity : 0, camera.GetClient().clock.frameCount % 97);
  glBindVertexArray(noVertices_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendColor(gain.r, gain.g, gain.b, 1);
  // Gives added + picture * gain. With black 0.1 and white 0.9 the gain is 0.8, so 0 becomes 0.1
  // and 1 becomes 0.9. Alpha is kept, being 0 + alpha * 1.
  glBlendFunc(GL_ONE, GL_CONSTANT_COLOR);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDisable(GL_BLEND);
}

}  // namespace zd
