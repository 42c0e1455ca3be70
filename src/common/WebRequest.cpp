#include "common/WebRequest.h"

#include "platform/http/Transfer.h"
#include "platform/scene/Client.h"

namespace zd {

WebReply WebCall::await_resume() const { return transfer_->Error().empty() ? WebReply(transfer_->Text()) : WebReply(); }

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
