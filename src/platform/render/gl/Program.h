#pragma once

#include <string_view>

namespace zd {

/// The binding points of the uniform blocks that programs may declare.
enum UniformBlock : unsigned { kViewBlock, kLightBlock };

/// A linked pair of shaders.
class Program {
 public:
  /// `source` holds both stages, told apart by the macros VERTEX and FRAGMENT; `prelude` goes before it.
  /// Throws if the driver refuses it, which is a fault of the source.
  Program(std::string_view prelude, std::string_view source);
  Program(const Program&) = delete;
  ~Program();

  void Use() const;
  int Uniform(const char* name) const;

 private:
  unsigned name_;
};

}  // namespace zd
