#pragma once

#include <string>
#include <vector>

#include "protocol/WebProtocol.h"

namespace zd {

class WebReply;

/// One slot of a party, as the server tells it.
struct PartyRecord {
  bool IsEmpty() const { return name.find(web::kEmptySlot) != std::string::npos; }

  std::string name;
  int outfit = 1;
  bool online = false;
  std::string where;  ///< "LOBBY", "CONNECTION", "PLAYING", or the name of a match room.
};

std::vector<PartyRecord> ReadParty(const WebReply& reply);

}  // namespace zd
