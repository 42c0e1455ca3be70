#pragma once

#include <cstdint>

#include "harness/ChildProcess.h"

namespace zd {

/// zandrift-server as a child process.
class ServerProcess : public ChildProcess {
 public:
  explicit ServerProcess(std::vector<const char*> arguments) : ChildProcess(SERVER_PROGRAM, std::move(arguments)) {}

  /// The port at the end of the next line that the server prints.
  std::uint16_t ReadPort() {
    const std::string line = ReadLine();
    return static_cast<std::uint16_t>(std::stoi(line.substr(line.rfind(':') + 1)));
  }
};

}  // namespace zd
