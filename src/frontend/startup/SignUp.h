#pragma once

#include <optional>
#include <string_view>

#include "common/Gender.h"

namespace zd {

class Client;

/// Why a nickname is refused before the server is asked.
struct NicknameRefusal {
  std::string_view message;
  bool clearsField;
  float seconds;  ///< How long the message shows.
};

std::optional<NicknameRefusal> RefuseNickname(std::string_view nickname);

class WebCall;

/// Makes the player's account on the web server.
WebCall SendNewPlayerRecord(Client& client, std::string_view nickname, std::string_view gender, int outfit);

}  // namespace zd
