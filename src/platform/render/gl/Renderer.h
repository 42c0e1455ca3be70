#pragma once

#include <memory>

namespace zd {

class Client;

/// Draws clients with the OpenGL ES context that is current throughout its life.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Presents the client, and draws its scene and then its interface at the size of its `Screen`.
  void Draw(Client& client, unsigned framebuffer = 0);

  /// Whether the upper quality levels smooth edges. It starts off where the processor draws, which is slow at it.
  bool maySmoothEdges;

 private:
  class Painters;

  std::unique_ptr<Painters> painters_;
};

}  // namespace zd
