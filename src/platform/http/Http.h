#pragma once

#include <filesystem>

#include "platform/http/HttpBackend.h"
#include "platform/scene/Routine.h"
#include "platform/scene/System.h"

namespace zd {

/// One client's web requests. Each runs to its end, whether or not anyone still waits for it.
class Http : public System {
 public:
  explicit Http(std::unique_ptr<HttpBackend> backend = MakeCurlBackend()) : backend_(std::move(backend)) {}

  /// Any address but an http or https one fails.
  std::shared_ptr<const Transfer> Get(std::string address) { return Download(std::move(address), {}); }
  /// Streams the body into the file. After a failure the file may hold a part of it.
  std::shared_ptr<const Transfer> Download(std::string address, std::filesystem::path file);
  std::shared_ptr<const Transfer> Post(std::string address, std::string encodedForm);

  void Run(Phase phase) override;

 private:
  std::shared_ptr<const Transfer> Begin(std::shared_ptr<Transfer> transfer);

  std::unique_ptr<HttpBackend> backend_;
};

/// In a routine, `co_await Finished(transfer)` waits until it is done, and at least until the next frame.
class Finished : public std::suspend_always {
 public:
  explicit Finished(std::shared_ptr<const Transfer> transfer) : transfer_(std::move(transfer)) {}
  void await_suspend(Routine::Coroutine waiting) const;

 protected:
  std::shared_ptr<const Transfer> transfer_;
};

}  // namespace zd
