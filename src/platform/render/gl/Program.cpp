/*
 * Builds a program from a single source text that is compiled twice, once per stage, with `VERTEX`
 * or `FRAGMENT` defined to select the part. Failure to compile or link throws with the driver's
 * log. The shared uniform blocks are tied to fixed binding points here, so a buffer bound there
 * serves whichever program is in use.
 */
#include "platform/render/gl/Program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace zd {
namespace {

constexpr int kLogLength = 2048;

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
  // The version has to come first in the text, so the prelude can only follow it.
  const std::string text = fmt::format(
      "#version 300 es\nprecision highp float;\n#define {}\n{}\n{}",
      stage == GL_VERTEX_SHADER ? "VERTEX\n#define VARYING out" : "FRAGMENT\n#define VARYING in", prelude, source);
  const GLuint shader = glCreateShader(stage);
  const char* start = text.c_str();
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on while attached.

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char log[kLogLength] = {};
  glGetShaderInfoLog(shader, kLogLength, nullptr, log);
  throw std::logic_error(fmt::format("A shader does not compile: {}", log));
}

void BindBlock(GLuint program, const char* name, UniformBlock binding) {
  const GLuint index = glGetUniformBlockIndex(program, name);
  // A program that does not use the block has no index for it, which is no error.
  if (index != GL_INVALID_INDEX) glUniformBlockBinding(program, index, binding);
}

}  // namespace

Program::Program(std::string_view prelude, std::string_view source) : name_(glCreateProgram()) {
  Attach(name_, GL_VERTEX_SHADER, prelude, source);
  Attach(name_, GL_FRAGMENT_SHADER, prelude, source);
  glLinkProgram(name_);

  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[kLogLength] = {};
    glGetProgramInfoLog(name_, kLogLength, nullptr, log);
    throw std::logic_error(fmt::format("A program does not link: {}", log));
  }
  // Block indices exist only once the program is linked.
  BindBlock(name_, "View", kViewBlock);
  BindBlock(name_, "Lights", kLightBlock);
}

Program::~Program() { glDeleteProgram(name_); }

void Program::Use() const { glUseProgram(name_); }

// Gives -1 for a name that the program does not use, and OpenGL ignores values set at -1.
int Program::Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

}  // namespace zd
