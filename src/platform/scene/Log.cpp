/*
 * Sends log lines to standard error through spdlog, and ends the program with a logged reason when
 * it cannot go on.
 */
#include "platform/scene/Log.h"

#include <cxxabi.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>

namespace zd {

Log::Sink Log::TerminalSink() {
  auto logger = std::make_shared<spdlog::logger>("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger->set_pattern("%T %l: %v");
  return [logger](LogLevel level, std::string_view line) {
    // In the order of LogLevel, whose value is the index.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger->log(kLevels[static_cast<int>(level)], line);
  };
}

void Fail(std::string_view reason) {
  // A new Log writes to the terminal, even where a client's sink was replaced.
  Log().Error("{}", reason);
  std::abort();
}

void FailMissing(const std::type_info& type, std::string_view reason) {
  const char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  Fail(fmt::format("{} {}", name ? name : type.name(), reason));
}

}  // namespace zd
