#pragma once

#include <filesystem>
#include <memory>

#include "platform/geometry/Texture.h"

namespace zd {

class Client;

/// Takes pictures of clients with no window or display, each at the size of its `Screen`. One serves any number of
/// clients in turn.
class Offscreen {
 public:
  enum class Edges { AsInGame, Smooth };

  explicit Offscreen(Edges edges = Edges::AsInGame);
  ~Offscreen();

  /// Draws a whole frame and waits for it.
  void Draw(Client& client);
  Texture Capture(Client& client);
  /// Captures to a PNG file. False if it could not be written.
  [[nodiscard]] bool Save(Client& client, const std::filesystem::path& path);

 private:
  struct Device;

  std::unique_ptr<Device> device_;
};

}  // namespace zd
