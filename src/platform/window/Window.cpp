/*
 * Opens the SDL window with its OpenGL ES context, and once per Poll carries state both ways
 * between SDL and the client. Open checks for a display, sets the context attributes, then creates
 * the window and the context, in that order. Poll first applies what the client asked for, then
 * feeds it the waiting events and last the new drawable size.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Client.h"
#include "platform/window/Events.h"

namespace zd {
namespace {

constexpr glm::ivec2 kLeastSize{320, 180};

/// With no display SDL falls back on a driver that shows nothing, which is only of use to somebody who asked for it.
bool HasDisplay() {
  const bool chosen = SDL_getenv("SDL_VIDEODRIVER");
  if (!chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  // The driver has a name only after SDL_Init has succeeded; before that SDL returns null, from
  // which no string_view may be made.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return chosen || (driver != "offscreen" && driver != "dummy");
}

// SDL reads these attributes when it creates the window and context, so they have to be set before
// either.
void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

void GrantWishes(SDL_Window* window, const Input& input, const Device& device) {
  SDL_SetRelativeMouseMode(static_cast<SDL_bool>(input.IsCursorCaptured()));
  // Compared with SDL's present state first, so that the grab is not set anew on every poll.
  if (input.cursorConfined != static_cast<bool>(SDL_GetWindowGrab(window)))
    SDL_SetWindowGrab(window, static_cast<SDL_bool>(input.cursorConfined));
  if (input.wantsText != SDL_IsTextInputActive()) input.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
  device.screenNeverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace

std::variant<std::unique_ptr<Window>, std::string> Window::Open(const std::string& title, glm::ivec2 size) {
  // Owned from the start: each early return below runs the destructor, which takes down whatever
  // has been made so far.
  std::unique_ptr<Window> opened(new Window);
  if (!HasDisplay()) return "There is no display to open a window on";
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // Or every touch would count twice.
  AskForContext();
  opened->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (opened->window_) opened->context_ = SDL_GL_CreateContext(opened->window_);
  // A failed window leaves the context null as well, so this one test covers both failures.
  if (!opened->context_) return fmt::format("Cannot open a window with OpenGL ES 3.0: {}", SDL_GetError());
  SDL_SetWindowMinimumSize(opened->window_, kLeastSize.x, kLeastSize.y);
  // The game paces its own frames, at a rate that is seldom the display's.
  SDL_GL_SetSwapInterval(0);
  return opened;
}

Window::~Window() {
  // The context goes before the window it was made for, and SDL itself last.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Window::Poll(Client& client) {
  Input& input = client.Get<Input>();
  Device& device = client.Get<Device>();
  GrantWishes(window_, input, device);

  // A reference: finger events in this loop are scaled by the size from the previous poll, and the
  // assignment at the end updates it for the client.
  Vec2& screenSize = client.Get<Screen>().size;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) device.Quit();
    FeedInput(event, screenSize, input);
  }
  device.SetPaused(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED);
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  // A drawable size of 0 by 0 becomes 1 by 1, so that sizes and ratios taken from it never divide
  // by zero.
  screenSize = glm::max(size, 1);
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace zd
