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

  /// Tells the client what has happened since the last call. False once the user has asked to quit.
  bool Poll(Client& client);
  /// Shows what has been drawn.
  void Swap();

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace zd
