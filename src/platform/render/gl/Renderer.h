#pragma once

#include <memory>

#include "platform/geometry/DrawList.h"

namespace zd {

class Client;

/// Draws clients with the OpenGL ES context that is current throughout its life. It changes nothing in them.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// The client's scene and then `overlay`, at the size of its `Screen`. Call `Client::Present` first.
  void Draw(Client& client, const DrawList& overlay, unsigned framebuffer = 0);

  /// Whether the upper quality levels smooth edges. It starts off where the processor draws, which is slow at it.
  bool maySmoothEdges;

 private:
  class Painters;

  std::unique_ptr<Painters> painters_;
};

}  // namespace zd
