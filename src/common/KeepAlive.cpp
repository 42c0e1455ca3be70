#include "common/KeepAlive.h"

#include "common/Profile.h"
#include "common/WebRequest.h"
#include "platform/device/Device.h"
#include "platform/scene/Client.h"

namespace zd {

void SendKeepAlive(Client& client) {
  // The random ending keeps caches from answering for the server.
  const std::string ram = fmt::format("{}_{}", client.Get<Device>().memoryMegabytes, client.random.Int(1, 99));
  WebRequest(client, web::kSendUpdate).With("me", profile::AccountName(client.prefs)).With("ram", ram).Send();
}

}  // namespace zd
