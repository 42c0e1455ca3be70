#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <typeinfo>

namespace zd {

enum class LogLevel { Info, Warning, Error };

/// One client's log. A warning is about something from outside; an error is a fault of ours, and fails a test.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  /// Where the lines go: the terminal, unless replaced.
  Sink sink = TerminalSink();

  template <class... Args>
  void Info(fmt::format_string<Args...> format, Args&&... args) const {
    sink(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  void Warning(fmt::format_string<Args...> format, Args&&... args) const {
    sink(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) const {
    sink(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  static Sink TerminalSink();
};

/// Stops the program because its scenes or templates are wired wrongly.
[[noreturn]] void Fail(std::string_view reason);
[[noreturn]] void FailMissing(const std::type_info& type, std::string_view reason);

}  // namespace zd
