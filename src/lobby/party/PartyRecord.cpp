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
    const char* end = fields[1].data() + fields[1].size();
    if (std::from_chars(fields[1].data(), end, record.outfit).ptr != end) record.outfit = 1;
    party.push_back(std::move(record));
  }
  return party;
}

}  // namespace zd
