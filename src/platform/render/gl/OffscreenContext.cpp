/*
 * Creates a context through EGL's surfaceless platform. It has no surface of its own, so drawing
 * has to go to framebuffer objects.
 */
#include "platform/render/gl/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace zd {

OffscreenContext::OffscreenContext()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)), context_(nullptr) {
  constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
  }
  // Still null if any of the steps above failed, so one check covers them all.
  if (!context_) throw std::runtime_error("Cannot create an offscreen OpenGL ES 3.0 context");
  MakeCurrent();
}

// The display is not terminated: the whole process shares it.
OffscreenContext::~OffscreenContext() {
  // EGL puts off destroying a context for as long as it is current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

void OffscreenContext::MakeCurrent() const { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

}  // namespace zd
