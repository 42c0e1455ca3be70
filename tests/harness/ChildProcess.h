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

/// A program of its own, which never outlives the test.
class ChildProcess {
 public:
  ChildProcess(const char* program, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), program);
    arguments.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0 || (pid_ = fork()) < 0) throw std::runtime_error(std::string("Cannot start ") + program);
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(ends[1], STDOUT_FILENO);
      execvp(program, const_cast<char**>(arguments.data()));
      _exit(127);
    }
    close(ends[1]);
    output_ = fdopen(ends[0], "r");
  }
  ChildProcess(const ChildProcess&) = delete;

  ~ChildProcess() {
    if (pid_ > 0) Stop(SIGKILL);
    std::fclose(output_);
  }

  /// The next line that it prints; empty once it has ended.
  std::string ReadLine() {
    char buffer[256] = {};
    return std::fgets(buffer, sizeof buffer, output_) ? buffer : "";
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
