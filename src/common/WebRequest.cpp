#include "common/WebRequest.h"

#include "platform/http/Transfer.h"
#include "platform/scene/Client.h"
#include "protocol/Unicode.h"

namespace zd {

namespace {

/// The reply's text as UTF-8. Of the other character sets a content type may name, Latin-1 (and ASCII within it) is
/// turned into UTF-8; any other is taken as UTF-8, which is what this game's server sends.
std::string AsUtf8(const Transfer& transfer) {
  std::string type = transfer.contentType;
  std::ranges::transform(type, type.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::size_t named = type.find("charset=");
  if (named == std::string::npos) return transfer.Text();
  std::string charset = type.substr(named + 8, type.find(';', named) - named - 8);
  std::erase(charset, '"');
  if (charset != "iso-8859-1" && charset != "latin1" && charset != "iso_8859-1") return transfer.Text();
  std::u32string codes;
  for (const char byte : transfer.Text()) codes += static_cast<unsigned char>(byte);
  return EncodeUtf8(codes);
}

}  // namespace

WebReply WebCall::await_resume() const {
  return transfer_->Error().empty() ? WebReply(AsUtf8(*transfer_)) : WebReply();
}

WebRequest::WebRequest(Client& client, std::string_view path) : client_(client) {
  const WebAddresses& addresses = client.Get<WebAddresses>();
  address_ = path.starts_with("/game") ? addresses.gameData : addresses.social;
  address_ += path;
}

WebRequest& WebRequest::With(std::string_view key, std::string_view value) {
  address_ += fmt::format("{}{}={}", std::exchange(separator_, '&'), key, web::PercentEncode(value));
  return *this;
}

WebRequest& WebRequest::Quoted(std::string_view key, std::string_view value) {
  return With(key, fmt::format("\"{}\"", value));
}

WebCall WebRequest::Send() const { return WebCall(client_.Get<Http>().Get(address_)); }

}  // namespace zd
