#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace zd {

/// zandrift-server as a child process, which never outlives the test.
class ServerProcess {
 public:
  explicit ServerProcess(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), SERVER_PROGRAM);
    arguments.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("Cannot start the server");
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(ends[1], STDOUT_FILENO);
      execv(SERVER_PROGRAM, const_cast<char**>(arguments.data()));
      _exit(127);
    }
    close(ends[1]);
    output_ = fdopen(ends[0], "r");
  }
  ServerProcess(const ServerProcess&) = delete;

  ~ServerProcess() {
    if (pid_ > 0) Stop(SIGKILL);
    std::fclose(output_);
  }

  /// The port at the end of the next line that the server prints.
  std::uint16_t ReadPort() {
    char buffer[256] = {};
    const std::string line = std::fgets(buffer, sizeof buffer, output_) ? buffer : "";
    return static_cast<std::uint16_t>(std::stoi(line.substr(line.rfind(':') + 1)));
  }

  /// The wait status: 0 for a clean exit.
  int Stop(int signal) {
    int status = -1;
    kill(pid_, signal);
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return status;
  }

 private:
  pid_t pid_ = 0;
  std::FILE* output_ = nullptr;
};

}  // namespace zd
