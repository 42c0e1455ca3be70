#pragma once

#include <memory>
#include <variant>

#include "protocol/Transport.h"
#include "server/web/Site.h"

struct MHD_Daemon;

namespace zd::web {

/// Serves a site over HTTP, or HTTPS if its settings name a certificate, on one thread of its own.
class HttpServer {
 public:
  /// The running server, or why it could not start. Port 0 takes any free one.
  static std::variant<std::unique_ptr<HttpServer>, std::string> Start(const Endpoint& endpoint,
                                                                      std::unique_ptr<Site> site);
  HttpServer(const HttpServer&) = delete;
  ~HttpServer();

  /// The scheme, host and port.
  const std::string& Address() const { return address_; }

 private:
  struct Callbacks;

  explicit HttpServer(std::unique_ptr<Site> site) : site_(std::move(site)) {}

  std::unique_ptr<Site> site_;
  std::string scheme_;
  std::string address_;
  std::string certificate_;
  std::string key_;
  MHD_Daemon* daemon_ = nullptr;
};

}  // namespace zd::web
