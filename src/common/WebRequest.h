#pragma once

#include "common/WebReply.h"
#include "platform/http/Http.h"

namespace zd {

class Client;

/// Where one client finds the game web server: a scheme and a host each, with no path.
struct WebAddresses {
  std::string social;    ///< For "/FriendSystem/" and "/LobbySystem/".
  std::string gameData;  ///< For "/gamedata/" and "/game/".
};

/// A request under way, which a routine may await for its reply.
class WebCall : public Finished {
 public:
  using Finished::Finished;
  WebReply await_resume() const;
};

/// A GET of one script of the game web server. The query's pairs go out in the order in which they are added.
///
///     const WebReply reply = co_await WebRequest(GetClient(), web::kGetId).With("id", name).Send();
///
/// A caller that does not need the reply just sends, from anywhere.
class WebRequest {
 public:
  WebRequest(Client& client, std::string_view path);

  WebRequest& With(std::string_view key, std::string_view value);
  WebRequest& With(std::string_view key, int value) { return With(key, std::to_string(value)); }
  /// For a value that the server expects between double quotes.
  WebRequest& Quoted(std::string_view key, std::string_view value);

  WebCall Send() const;

 private:
  Client& client_;
  std::string address_;
  char separator_ = '?';
};

}  // namespace zd
