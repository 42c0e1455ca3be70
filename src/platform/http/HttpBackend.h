#pragma once

#include <memory>
#include <string>

namespace zd {

class Transfer;

/// What carries a client's web requests. Nothing blocks.
class HttpBackend {
 public:
  virtual ~HttpBackend() = default;

  /// Holds on to the transfer until it is done.
  virtual void Begin(std::shared_ptr<Transfer> transfer) = 0;
  /// Moves the transfers on; called once a frame.
  virtual void Poll() = 0;
};

/// The real network. Certificates are checked against the system's authorities, or against those in the PEM file.
std::unique_ptr<HttpBackend> MakeCurlBackend(std::string trustedCertificates = {});

}  // namespace zd
