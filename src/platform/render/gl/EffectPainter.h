#pragma once

#include "platform/render/gl/GlObject.h"
#include "platform/render/gl/Program.h"

namespace zd {

class Camera;

/// Applies a camera's image effects to the bound picture.
class EffectPainter {
 public:
  EffectPainter();
  void Paint(const Camera& camera);

 private:
  Program program_;
  GlVertexArray noVertices_;
};

}  // namespace zd
