#pragma once

#include <optional>
#include <string_view>

namespace zd {

class Client;

/// Why a nickname is refused before the server is asked.
struct NicknameRefusal {
  std::string_view message;
  bool clearsField;
  float seconds;  ///< How long the message shows.
};

std::optional<NicknameRefusal> RefuseNickname(std::string_view nickname);

/// One of the two choices at sign-up.
struct Gender {
  int number;  ///< As it is persisted.
  std::string_view word;
  int outfit;
};
inline constexpr Gender kMale{1, "Male", 6};
inline constexpr Gender kFemale{2, "Female", 1};

class WebCall;

/// Makes the player's account on the web server.
WebCall SendNewPlayerRecord(Client& client, std::string_view nickname, std::string_view gender, int outfit);

}  // namespace zd
