/*
 * Screens a nickname locally and builds the request that creates the account. The checks run in a
 * fixed order and the first that matches decides the message, whether the field is emptied and how
 * long the message stays.
 */
#include "frontend/startup/SignUp.h"

#include "common/WebRequest.h"
#include "platform/device/Device.h"
#include "platform/scene/Client.h"

namespace zd {

std::optional<NicknameRefusal> RefuseNickname(std::string_view nickname) {
  constexpr std::array kReserved{"admin", "Admin", "ADMIN"};
  constexpr std::array kRude{"fuck", "Fuck", "fUCK"};
  constexpr std::array kSymbols{"[", "]", "&", "<", ">", "!", "=", "|", "^", "+",
                                "%", "*", ":", "{", "}", ".", "✢", "❂", "?", "؟"};
  constexpr std::size_t kMostBlanks = 9;
  // Searches for whole strings, so symbols that take several bytes in UTF-8 are found too.
  const auto holds = [&](std::string_view part) { return nickname.find(part) != std::string_view::npos; };

  // The reserved names must equal the whole nickname, while the second list matches anywhere in
  // it.
  if (std::ranges::count(kReserved, nickname) || std::ranges::any_of(kRude, holds)) {
    return NicknameRefusal{"Try Another NickName!", true, 3.5f};
  }
  // An empty text also gives npos here, so it is refused as well.
  if (nickname.size() <= kMostBlanks && nickname.find_first_not_of(' ') == std::string_view::npos) {
    return NicknameRefusal{"NickName Can't Be Empty!", true, 3.5f};
  }
  if (std::ranges::any_of(kSymbols, holds))
    return NicknameRefusal{"Not Support Like This Symbols [ & { % * ? ", false, 3};
  return std::nullopt;
}

WebCall SendNewPlayerRecord(Client& client, std::string_view nickname, std::string_view gender, int outfit) {
  const Device& device = client.Get<Device>();
  return WebRequest(client, web::kWriteNewPlayerNew)
      .Quoted("name", nickname)
      .Quoted("gender", gender)
      .Quoted("ram", std::to_string(device.memoryMegabytes))
      .Quoted("version", device.appVersion)
      .With("cloth", outfit)
      .Send();
}

}  // namespace zd
