#pragma once

namespace zd {

/// An OpenGL ES 3.0 context that needs no display.
class OffscreenContext {
 public:
  /// Makes the new context current. Throws std::runtime_error, worded for the user, if the machine offers none.
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  ~OffscreenContext();

  void MakeCurrent() const;

 private:
  void* display_;
  void* context_;
};

}  // namespace zd
