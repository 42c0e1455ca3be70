#include "platform/window/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/render/Screen.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr glm::ivec2 kLeastSize{320, 180};

/// With no display SDL falls back on a driver that shows nothing, which is only of use to somebody who asked for it.
bool HasDisplay() {
  const bool chosen = SDL_getenv("SDL_VIDEODRIVER");
  if (!chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return chosen || (driver != "offscreen" && driver != "dummy");
}

void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

std::variant<std::unique_ptr<Window>, std::string> Window::Open(const std::string& title, glm::ivec2 size) {
  std::unique_ptr<Window> opened(new Window);
  if (!HasDisplay()) return "There is no display to open a window on";
  AskForContext();
  opened->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (opened->window_) opened->context_ = SDL_GL_CreateContext(opened->window_);
  if (!opened->context_) return fmt::format("Cannot open a window with OpenGL ES 3.0: {}", SDL_GetError());
  SDL_SetWindowMinimumSize(opened->window_, kLeastSize.x, kLeastSize.y);
  // The game paces its own frames, at a rate that is seldom the display's.
  SDL_GL_SetSwapInterval(0);
  return opened;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool Window::Poll(Client& client) {
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) open = false;
  }
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  client.Get<Screen>().size = glm::max(size, 1);
  return open;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace zd
