#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <variant>

struct SDL_Window;

namespace zd {

class Client;

/// The game's window, whose OpenGL ES 3.0 context is current for as long as it lives.
class Window {
 public:
  /// The window, or one line that says why there is none.
  static std::variant<std::unique_ptr<Window>, std::string> Open(const std::string& title, glm::ivec2 size);
  Window(const Window&) = delete;
  ~Window();

  /// Tells the client's `Input`, `Device` and `Screen` what has happened since the last call, and captures or frees
  /// the pointer as the client wishes.
  void Poll(Client& client);
  /// Shows what has been drawn.
  void Swap();

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace zd
