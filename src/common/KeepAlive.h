#pragma once

namespace zd {

class Client;

/// Tells the web server that the player is still online.
void SendKeepAlive(Client& client);

}  // namespace zd
