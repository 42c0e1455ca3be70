/*
 * Serves the site over HTTP or HTTPS with libmicrohttpd and limits the connections of each client
 * address. A connection passes Accept and is counted by Notify; each request then goes through
 * Begin, Answer and End, and Notify uncounts the connection when it closes. In between, Waits
 * records which connections are idle, so that Admit can give up one of them for a newcomer. The
 * callbacks run on the daemon's single thread and share the two address maps without a lock.
 */
#include "server/web/HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <utility>

namespace zd::web {
namespace {

// Holds for all addresses together: 32 of them at 128 connections each fill it.
constexpr unsigned kMostConnections = 4096;
/// Many players may share one router, each game holding a connection open between its requests.
constexpr int kMostConnectionsPerAddress = 128;
/// An idle connection that must make room for another from its address closes this long after its last request.
constexpr unsigned kReclaimSeconds = 1;
/// Bounds a request's line and headers.
constexpr std::size_t kBytesPerConnection = 16 * 1024;
constexpr unsigned kIdleSeconds = 30;

// The state of one request, allocated by Begin, handed to Answer through the library and freed by
// End.
struct Exchange {
  std::string target;
  bool headersSeen = false;
};

// A file that cannot be read gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

MHD_Response* FileBody(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return nullptr;
  struct stat facts {};
  // Once made, the response owns the descriptor and closes it when it is destroyed; without one it
  // has to be closed here. The size comes from the open descriptor, so it belongs to the very file
  // being sent.
  MHD_Response* body = fstat(file, &facts) == 0 ? MHD_create_response_from_fd64(facts.st_size, file) : nullptr;
  if (!body) close(file);
  return body;
}

MHD_Result Respond(MHD_Connection* connection, Response response) {
  const bool isText = response.file.empty();
  // The text is copied because response ends with this function, while the library sends the body
  // later.
  MHD_Response* body =
      isText ? MHD_create_response_from_buffer(response.text.size(), response.text.data(), MHD_RESPMEM_MUST_COPY)
             : FileBody(response.file);
  // MHD_NO makes the library drop the connection without a reply.
  if (!body) return MHD_NO;
  MHD_add_response_header(body, "Content-Type", isText ? "text/plain; charset=utf-8" : "application/octet-stream");
  MHD_add_response_header(body, "Cache-Control", "no-store");
  const MHD_Result result = MHD_queue_response(connection, response.status, body);
  // Gives up this function's reference; the queued response keeps its own until it is sent.
  MHD_destroy_response(body);
  return result;
}

std::uint32_t ClientAddress(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  // The cast holds because Start listens on IPv4 alone. The address stays in network byte order,
  // as in Accept, so both find the same entry.
  return info ? reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr.s_addr : 0;
}

void Forget(std::vector<MHD_Connection*>& idle, MHD_Connection* connection) { std::erase(idle, connection); }

}  // namespace

// Decides whether one more connection from this address may open. With 128 open and one of them
// idle, the newcomer gets in and the idle one is left a second to live; with all 128 busy the
// newcomer is turned away.
bool HttpServer::Admit(std::uint32_t address) {
  Client& from = addresses_[address];
  if (from.open < kMostConnectionsPerAddress) return true;
  if (from.idle.empty()) return false;
  // A flood of connections that never finish a request stays bounded; games that keep theirs open between requests
  // give way to a newcomer from their address, and open again when they next ask.
  MHD_set_connection_option(from.idle.front(), MHD_CONNECTION_OPTION_TIMEOUT, kReclaimSeconds);
  // Off the list, so that the next newcomer takes the place of a different connection.
  from.idle.erase(from.idle.begin());
  return true;
}

struct HttpServer::Callbacks {
  static MHD_Result Accept(void* context, const sockaddr* address, socklen_t) {
    const std::uint32_t client = reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr;
    return static_cast<HttpServer*>(context)->Admit(client) ? MHD_YES : MHD_NO;
  }

  static void Notify(void* context, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    HttpServer& server = *static_cast<HttpServer*>(context);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
      const std::uint32_t address = ClientAddress(connection);
      server.addressOf_[connection] = address;
      ++server.addresses_[address].open;
      return;
    }
    const auto found = server.addressOf_.find(connection);
    if (found == server.addressOf_.end()) return;
    Client& from = server.addresses_[found->second];
    // The library frees the connection after this call, so a pointer left in idle would dangle
    // when Admit next used it.
    Forget(from.idle, connection);
    // The last connection takes the address's entry with it, which keeps the map from growing with
    // every client ever seen. The key is read through found, so that entry is erased last.
    if (--from.open <= 0) server.addresses_.erase(found->second);
    server.addressOf_.erase(found);
  }

  // The site decodes the query itself, so it needs the target as it was sent.
  static void* Begin(void* context, const char* target, MHD_Connection* connection) {
    // Runs before the headers are read. From here on Admit cannot pick this connection to make
    // room.
    static_cast<HttpServer*>(context)->Waits(connection, false);
    return new Exchange{target};
  }

  static MHD_Result Answer(void* context, MHD_Connection* connection, const char*, const char* method, const char*,
                           const char*, std::size_t* bodyBytes, void** state) {
    if (std::string_view(method) != "GET") return Respond(connection, {405, "Only GET"});
    // To answer at the first call, before the request is complete, would close the connection.
    Exchange& exchange = *static_cast<Exchange*>(*state);
    // The library calls once after the headers and again as the request proceeds. The first call
    // just says to go on; a later one without body bytes means the request is complete. A GET that
    // carries a body is dropped.
    if (!std::exchange(exchange.headersSeen, true)) return MHD_YES;
    if (*bodyBytes > 0) return MHD_NO;

    const HttpServer& server = *static_cast<HttpServer*>(context);
    const char* host = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Host");
    if (!host) return Respond(connection, {400, "No host"});
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    return Respond(connection, server.site_->Answer(server.scheme_ + host, exchange.target, now.count()));
  }

  static void End(void* context, MHD_Connection* connection, void** state, MHD_RequestTerminationCode code) {
    delete static_cast<Exchange*>(std::exchange(*state, nullptr));
    // A request that ended in any other way does not put its connection on the idle list.
    if (code == MHD_REQUEST_TERMINATED_COMPLETED_OK) static_cast<HttpServer*>(context)->Waits(connection, true);
  }
};

std::variant<std::unique_ptr<HttpServer>, std::string> HttpServer::Start(const Endpoint& endpoint,
                                                                         std::unique_ptr<Site> site) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(endpoint.port)};
  // Takes a numeric IPv4 address only; a host name such as localhost is refused.
  if (inet_pton(AF_INET, endpoint.host.c_str(), &address.sin_addr) != 1) {
    return fmt::format("{} is not an address to listen on", endpoint.host);
  }
  std::unique_ptr<HttpServer> server(new HttpServer(std::move(site)));
  const Config& config = server->site_->config;
  const bool secure = !config.certificate.empty();
  server->scheme_ = secure ? "https://" : "http://";
  std::vector<MHD_OptionItem> options{
      {MHD_OPTION_SOCK_ADDR, 0, &address},
      {MHD_OPTION_CONNECTION_LIMIT, kMostConnections},
      {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<std::intptr_t>(&Callbacks::Notify), server.get()},
      {MHD_OPTION_CONNECTION_MEMORY_LIMIT, kBytesPerConnection},
      {MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds}};
  if (secure) {
    // The library is given pointers into these strings, so they are members that last as long as
    // the daemon.
    server->certificate_ = ReadFile(config.certificate);
    server->key_ = ReadFile(config.key);
    options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, server->certificate_.data()});
    options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, server->key_.data()});
  }
  // Ends the array for the library, so it must come after the optional entries.
  options.push_back({MHD_OPTION_END});

  // One internal thread does all the work, so a slow answer delays the other clients. A thread
  // pool would need locks around the address maps.
  const unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC | (secure ? MHD_USE_TLS : MHD_NO_FLAG);
  server->daemon_ =
      MHD_start_daemon(flags, endpoint.port, Callbacks::Accept, server.get(), Callbacks::Answer, server.get(),
                       MHD_OPTION_URI_LOG_CALLBACK, Callbacks::Begin, server.get(), MHD_OPTION_NOTIFY_COMPLETED,
                       Callbacks::End, server.get(), MHD_OPTION_ARRAY, options.data(), MHD_OPTION_END);
  // daemon_ is null here, which is why the destructor tests it before stopping.
  if (!server->daemon_) {
    return fmt::format("The web server cannot listen on {}:{}{}", endpoint.host, endpoint.port,
                       secure ? ", or cannot use its certificate and key" : "");
  }
  // Asked of the daemon because port 0 lets the system choose one.
  const std::uint16_t port = MHD_get_daemon_info(server->daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
  server->address_ = fmt::format("{}{}:{}", server->scheme_, endpoint.host, port);
  return server;
}

void HttpServer::Waits(MHD_Connection* connection, bool idle) {
  const auto found = addressOf_.find(connection);
  if (found == addressOf_.end()) return;
  std::vector<MHD_Connection*>& waiting = addresses_[found->second].idle;
  // Removing it first prevents duplicates and puts the connection at the end, so the front is the
  // one that has waited longest.
  Forget(waiting, connection);
  if (idle) waiting.push_back(connection);
}

HttpServer::~HttpServer() {
  // Stopping closes the open connections, which calls Notify, so it has to happen while the maps
  // still exist.
  if (daemon_) MHD_stop_daemon(daemon_);
}

}  // namespace zd::web
