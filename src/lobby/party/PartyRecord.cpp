#include "lobby/party/PartyRecord.h"

#include <charconv>

#include "common/WebReply.h"

namespace zd {

std::vector<PartyRecord> ReadParty(const WebReply& reply) {
  std::vector<PartyRecord> party;
  for (const std::vector<std::string>& fields : reply.Records(kPartyRecords)) {
    PartyRecord record{.name = fields[0],
                       .online = fields[2] == "online",
                       .where = fields[3].empty() ? std::string(web::kInLobby) : fields[3]};
    // An empty slot wears the first outfit whatever its CLOTH says, as does a CLOTH that is not a number.
    const char* end = fields[1].data() + fields[1].size();
    if (record.IsEmpty() || std::from_chars(fields[1].data(), end, record.outfit).ptr != end) record.outfit = 1;
    party.push_back(std::move(record));
  }
  return party;
}

}  // namespace zd
