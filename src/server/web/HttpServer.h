#pragma once

#include <map>
#include <memory>
#include <variant>

#include "protocol/Transport.h"
#include "server/web/Site.h"

struct MHD_Connection;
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

  /// The open connections of one client address, and which of them wait between requests, oldest first.
  struct Client {
    int open = 0;
    std::vector<MHD_Connection*> idle;
  };

  explicit HttpServer(std::unique_ptr<Site> site) : site_(std::move(site)) {}

  /// Whether a connection from this address may open; at the bound, the address's oldest idle one makes room.
  bool Admit(std::uint32_t address);
  /// Marks a connection as waiting between requests, or as busy with one.
  void Waits(MHD_Connection* connection, bool idle);

  std::unique_ptr<Site> site_;
  // Touched only on the server's thread, in its callbacks.
  std::map<std::uint32_t, Client> addresses_;
  std::map<MHD_Connection*, std::uint32_t> addressOf_;
  std::string scheme_;
  std::string address_;
  std::string certificate_;
  std::string key_;
  MHD_Daemon* daemon_ = nullptr;
};

}  // namespace zd::web
